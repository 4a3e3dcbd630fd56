"""Forklift: a counterbalance truck. The mast's uprights stand at the front, the fork carriage
"Carriage" (under "Lifter", which the game moves up and down the mast) carries the backrest and
two tines; the driver sits under the overhead guard, the counterweight behind.

The prefab scales "Mast" by 50 and "Carriage" back by 1/50, so "Lifter" sits at (0, -0.018,
0.024) in the mast's units; the carriage's own geometry is in metres."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("ForkLifter")
body = m.node("Body")
body.box("orange", (0, 0.75, -0.05), (1.2, 0.75, 1.7), 0.06)             # the body
body.wedge("dark", [(-1.35, 0.45), (-0.8, 0.45), (-0.8, 1.35), (-1.15, 1.35), (-1.35, 1.1)],
           -0.62, 0.62)                                                   # counterweight
body.box("hazard", (0, 0.75, -1.36), (1.1, 0.25, 0.02), uv_scale=2.0)
body.tail_lights(-1.36, 1.2, 0.42)
body.box("black", (0, 1.28, -0.45), (0.5, 0.12, 0.5), 0.04)              # seat
body.box("black", (0, 1.55, -0.68), (0.5, 0.45, 0.1), 0.04)
body.box("dark", (0, 1.3, 0.45), (0.7, 0.45, 0.35), 0.04)                # dashboard
body.rod("black", (0, 1.5, 0.35), (0, 1.75, 0.2), 0.03, 6)
body.cylinder("black", (0, 1.77, 0.19), "y", 0.17, 0.04, 12)             # steering wheel
for sx in (-1, 1):
    body.box("dark", (sx * 0.55, 1.75, 0.55), (0.07, 1.9, 0.07), 0.01)   # the guard's posts
    body.box("dark", (sx * 0.55, 1.85, -0.75), (0.07, 1.7, 0.07), 0.01)
    body.box("dark", (sx * 0.55, 2.7, -0.1), (0.08, 0.06, 1.45))
    body.box("orange", (sx * 0.6, 0.55, 0.7), (0.3, 0.06, 0.55), 0.01)    # fenders
    body.box("steel", (sx * 0.4, 1.35, 1.0), (0.1, 2.3, 0.12), 0.01)      # mast uprights
    body.box("steel", (sx * 0.28, 1.45, 1.04), (0.08, 2.1, 0.1), 0.01)
    body.ram((sx * 0.45, 0.75, 0.55), (sx * 0.4, 1.0, 0.95), 0.05)        # tilt rams
    body.lamp("headlamp", (sx * 0.55, 2.55, 0.62), (0.12, 0.1, 0.04))
for y in (0.25, 2.45):
    body.box("steel", (0, y, 1.0), (0.9, 0.1, 0.12))
for k in range(4):
    body.box("dark", (0, 2.7, -0.7 + k * 0.38), (1.12, 0.05, 0.06))      # the guard's roof bars
body.beacon((0, 2.76, -0.6))
body.rod("chrome", (0.45, 1.1, -0.9), (0.45, 1.6, -0.9), 0.035, 6)

mast = m.node("Mast", at=(0, 1.15, -0.1))
lifter = m.node("Lifter", mast, (0, -0.018, 0.024))
carriage = m.node("Carriage", lifter, (0, 0, 0))
carriage.box("dark", (0, 0.2, 0), (1.0, 0.7, 0.06), 0.02)
for y in (-0.1, 0.5):
    carriage.box("dark", (0, y, 0.02), (1.04, 0.08, 0.1), 0.01)
for x in (-0.4, -0.13, 0.13, 0.4):
    carriage.box("dark", (x, 0.75, 0.0), (0.05, 0.5, 0.05))              # the backrest
carriage.box("dark", (0, 1.0, 0.0), (1.0, 0.05, 0.05))
for x in (-0.3, 0.3):
    carriage.box("steel", (x, -0.15, 0.6), (0.12, 0.06, 1.1), 0.01)      # tines
    carriage.box("steel", (x, 0.1, 0.06), (0.12, 0.5, 0.06), 0.01)

wheels = m.node("WheelModels")
for name, x, z, r, w in (("FLModel", -0.6, 0.7, 0.4, 0.3), ("FRModel", 0.6, 0.7, 0.4, 0.3),
                         ("RLModel", -0.55, -0.9, 0.35, 0.26), ("RRModel", 0.55, -0.9, 0.35, 0.26)):
    m.wheel(name, wheels, (x, r, z), r, w, -1 if x < 0 else 1, rim="white", lugs=10, tread=False)

m.export("machines/ForkLifter.glb")
