"""Grip crane: a truck with a knuckle-boom crane behind its blue cab. The crane's column
"GripBody" slews; its boom "GripArm" and the jib "GripArm1" fold at the knuckle, each lifted by
its ram; the hook block "KUNDA" hangs at the jib's tip. Outriggers stand at the column's foot."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("GripCrane")
body = m.node("Body")
body.truck_cab(3.7, 2.3, 1.8, 1.3, 1.55, "blue", stripe="white")
body.chassis(-3.6, 3.4, 0.95, rails=0.95, height=0.3)
body.box("grey", (0, 1.4, -1.2), (2.4, 0.2, 4.4), 0.02)              # the flatbed
for sx in (-1, 1):
    body.box("grey", (sx * 1.18, 1.62, -1.2), (0.06, 0.25, 4.4))
    body.mudguard(sx * 1.05, -1.85, 1.24, 0.6, 2.3)
body.box("grey", (0, 1.62, -3.38), (2.4, 0.25, 0.06))
# The crane's foot: a slewing ring on a beam across the truck, outriggers down to the ground.
body.box("dark", (0, 1.28, 1.6), (2.5, 0.45, 0.7), 0.04)
body.cylinder("dark", (0, 1.45, 1.6), "y", 0.55, 0.12, 18)
for sx in (-1, 1):
    body.box("yellow", (sx * 1.35, 0.8, 1.6), (0.2, 0.9, 0.2), 0.02)
    body.box("dark", (sx * 1.35, 0.32, 1.6), (0.42, 0.06, 0.42), 0.01)
    body.box("hazard", (sx * 1.46, 0.9, 1.6), (0.01, 0.6, 0.2), uv_scale=2.0)
body.tail_lights(-3.62, 0.95, 0.85)
body.box("dark", (0, 0.62, -3.6), (2.0, 0.14, 0.12))

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.05, 2.5), ("FRModel", 1.05, 2.5), ("MLModel", -1.05, -1.2),
                   ("MRModel", 1.05, -1.2), ("RLModel", -1.05, -2.5), ("RRModel", 1.05, -2.5)):
    m.wheel(name, wheels, (x, 0.6, z), 0.6, 0.45, -1 if x < 0 else 1, rim="white", lugs=12)

# The column, slewing on the ring; the boom's pivot at its top.
column = m.node("GripBody", at=(0, 1.5, 1.6))
column.cylinder("yellow", (0, 0.1, 0), "y", 0.5, 0.2, 16)
column.box("yellow", (0, 0.75, 0), (0.6, 1.2, 0.6), 0.1)
column.box("yellow", (0, 1.3, 0), (0.5, 0.5, 0.5), 0.08)
column.box("black", (0.42, 0.65, 0), (0.24, 0.6, 0.4), 0.03)         # control valves
boom = m.node("GripArm", column, (0, 1.3, 0))
tip = Vector((0, 3.46, 2.0))
boom.cylinder("dark", (0, 0, 0), "x", 0.16, 0.62, 12)
boom.beam("yellow", (0, -0.05, -0.1), tip + Vector((0, 0.05, 0.05)), 0.32, 0.36, 0.05)
boom.cylinder("dark", tip, "x", 0.14, 0.5, 12)
jib = m.node("GripArm1", boom, tip)
hook_at = Vector((0, -2.1213, 2.1213))
jib.beam("yellow", (0, 0.08, -0.08), hook_at * 0.96, 0.26, 0.3, 0.04)
jib.beam("grey", hook_at * 0.55, hook_at * 1.02, 0.2, 0.22, 0.03)    # the extension
kunda = m.node("KUNDA", jib, hook_at)
kunda.cylinder("dark", (0, 0, 0), "x", 0.09, 0.3, 8)
kunda.box("yellow", (0, -0.22, 0), (0.22, 0.32, 0.34), 0.04)          # the hook block
kunda.box("hazard", (0, -0.22, 0.175), (0.2, 0.28, 0.01), uv_scale=3.0)
hook = [(0.0, -0.4), (0.0, -0.55), (0.06, -0.66), (0.14, -0.64), (0.17, -0.55)]
for (z0, y0), (z1, y1) in zip(hook, hook[1:]):
    kunda.rod("steel", (0, y0, z0), (0, y1, z1), 0.035, 8)
m.ram("Boom", column, (0, 0.9, 0.35), boom, (0, 1.21, 0.7), 0.09, 0.95, 0.95)
m.ram("Jib", boom, (0, 2.4, 1.04), jib, (0, -0.212, 0.636), 0.07, 1.2, 1.2)

m.export("machines/GripCrane.glb")
