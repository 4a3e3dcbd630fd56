"""Opponent car: the computer's racer, a broad yellow muscle car with a hood scoop, black
stripes over it and along its flanks, and a low ducktail. Wheels of radius 0.35 m at x = ±0.82, z = ±1.42;
its brake lamps' glow is the node "BrakeLight"."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("OpponentCar")
body = kit.car(m, "yellow", length=4.6, width=1.9, wheelbase=2.85, track=1.64, wheel=0.35,
               tyre=0.3, hood=0.86, deck=0.86, roof=1.24, glass_front=0.45, glass_back=-1.05,
               roof_front=-0.3, roof_back=-0.85, rim="dark", spokes=5,
               stripes=((-0.5, -0.42), (0.42, 0.5)), stripe="black")
body.box("black", (0, 0.95, 1.2), (0.5, 0.1, 0.6), 0.03)             # hood scoop
body.box("black", (0, 0.92, -2.2), (1.8, 0.06, 0.2), 0.01)           # ducktail
for sx in (-1, 1):
    body.box("black", (sx * 0.955, 0.5, 0), (0.01, 0.1, 1.95))
m.export("cars/OpponentCar.glb")
