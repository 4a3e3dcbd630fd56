"""Race car: the player's first car for the racing mode, a low red coupe with white stripes and
a rear wing. Wheels of radius 0.33 m at x = ±0.8, z = ±1.35; its brake lamps' glow is the node
"BrakeLight"."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("RaceCar")
body = kit.car(m, "red", roof=1.18, hood=0.72, deck=0.8,
               stripes=((-0.26, -0.12), (0.12, 0.26)))
for sx in (-1, 1):  # the wing on two posts, and side skirts
    body.box("black", (sx * 0.55, 0.95, -2.0), (0.06, 0.28, 0.14))
    body.box("black", (sx * 0.9, 0.27, 0), (0.06, 0.08, 1.9))
body.box("black", (0, 1.1, -2.05), (1.75, 0.05, 0.36), 0.01)
body.box("black", (0, 0.28, 2.25), (1.7, 0.04, 0.2))                  # front splitter
for sx in (-1, 1):  # the racing number's roundel on each door
    body.cylinder("white", (sx * 0.93, 0.56, 0.05), "x", 0.2, 0.01, 14)
m.export("cars/RaceCar.glb")
