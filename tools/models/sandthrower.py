"""Sand thrower: a gritter truck. An orange cab with beacons, a V-shaped hopper on the back, a
chute feeding the spinning spreader disc behind."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("SandThrower")
body = m.node("Body")
body.truck_cab(3.0, 2.3, 1.8, 1.1, 1.55, "orange", stripe="white")
for x in (-0.7, 0.7):
    body.beacon((x, 3.0, 2.0))
body.chassis(-3.4, 2.6, 0.86)
for x in (-1.05, 1.05):
    body.mudguard(x, -1.6, 1.18, 0.62)
# The hopper: wide at its top, narrow at its foot, with a grid over it and ribs along it.
for z in (-2.7, 0.3):  # the end walls
    body.hull("orange", [Vector((x, y, z + dz)) for (x, y) in
                         ((-1.1, 2.85), (1.1, 2.85), (0.5, 1.25), (-0.5, 1.25)) for dz in (-0.04, 0.04)])
for sx in (-1, 1):  # the sloping sides
    body.hull("orange", [Vector((sx * x, y, z)) for (x, y) in
                         ((1.1, 2.85), (1.04, 2.85), (0.45, 1.25), (0.5, 1.25)) for z in (-2.7, 0.3)])
body.hull("sand", [Vector((sx * x, y, z)) for (x, y) in ((1.02, 2.6), (0.7, 1.9)) for sx in (-1, 1)
                   for z in (-2.66, 0.26)] + [Vector((0, 2.72, z)) for z in (-2.2, -0.2)])
for z in (-2.4, -1.6, -0.8, 0.0):
    body.box("orange", (0, 2.88, z), (2.24, 0.06, 0.08))
for sx in (-1, 1):
    body.box("dark", (sx * 1.12, 2.8, -1.2), (0.06, 0.1, 3.0))
    for z in (-2.4, -1.2, 0.0):
        body.beam("orange", (sx * 0.52, 1.28, z), (sx * 1.14, 2.82, z), 0.08, 0.06, 0.0)
body.box("dark", (0, 1.1, -1.2), (1.0, 0.2, 3.2), 0.02)                # conveyor bed
# The chute from the hopper's foot down to the spreader disc, under a guard.
body.beam("grey", (0, 1.25, -2.75), (0, 1.0, -3.5), 0.45, 0.14, 0.02)
body.cylinder("dark", (0, 0.92, -3.7), "y", 0.38, 0.05, 16)
for k in range(4):
    a = k * 0.785
    body.box("steel", (0, 0.97, -3.7), (0.7, 0.06, 0.04), 0.0, kit.rot("Y", k * 45))
body.box("orange", (0, 1.15, -3.7), (0.9, 0.06, 0.6), 0.02)
body.box("hazard", (0, 1.0, -3.42), (2.2, 0.22, 0.04), uv_scale=2.0)
body.tail_lights(-3.44, 0.85, 0.85)
for x in (-0.95, 0.95):
    body.beacon((x, 2.95, -2.6))

wheels = m.node("WheelModels")
for name, x, z, w in (("FLModel", -1.05, 2.0, 0.42), ("FRModel", 1.05, 2.0, 0.42),
                      ("RLModel", -1.05, -1.6, 0.55), ("RRModel", 1.05, -1.6, 0.55)):
    m.wheel(name, wheels, (x, 0.55, z), 0.55, w, -1 if x < 0 else 1, rim="white", lugs=12)

m.export("machines/SandThrower.glb")
