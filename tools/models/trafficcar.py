"""Traffic car: an everyday green-and-white hatchback that the traffic drives. Wheels of radius
0.31 m at x = ±0.75, z = ±1.25; its brake lamps' glow is the node "BrakeLight"."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("TrafficCar")
body = kit.car(m, "green", length=3.9, width=1.7, wheelbase=2.5, track=1.5, wheel=0.31,
               tyre=0.22, hood=0.88, deck=1.02, roof=1.5, glass_front=0.75, glass_back=-1.7,
               roof_front=0.1, roof_back=-1.55, rim="grey", spokes=0, trim="dark")
body.box("white", (0, 1.54, -0.7), (1.1, 0.05, 1.6), 0.02)           # white roof
for sx in (-1, 1):
    body.box("black", (sx * 0.5, 1.56, -0.7), (0.05, 0.04, 1.5))      # roof rails
m.export("cars/TrafficCar.glb")
