"""Race car 2: the player's second car, a blue rally hatchback with a roof scoop, a big roof
spoiler, mud flaps and gold wheels. Wheels of radius 0.34 m at x = ±0.78, z = ±1.3; its brake
lamps' glow is the node "BrakeLight"."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("RaceCar2")
body = kit.car(m, "blue", length=4.1, width=1.8, wheelbase=2.6, track=1.56, wheel=0.34,
               hood=0.82, deck=0.98, roof=1.42, glass_front=0.55, glass_back=-1.6,
               roof_front=-0.25, roof_back=-1.45, rim="yellow", spokes=6)
body.box("blue", (0, 1.47, -1.55), (1.4, 0.05, 0.35), 0.01)          # roof spoiler
body.box("white", (0, 1.46, -0.3), (0.4, 0.08, 0.4), 0.02)           # roof scoop
for sx in (-1, 1):
    body.box("white", (sx * 0.91, 0.5, 0), (0.01, 0.12, 1.75))       # side stripe
    body.box("black", (sx * 0.75, 0.2, -1.0), (0.3, 0.25, 0.02))     # mud flaps
    body.lamp("headlamp", (sx * 0.35, 0.45, 2.07), (0.16, 0.16, 0.04))  # rally lamps
m.export("cars/RaceCar2.glb")
