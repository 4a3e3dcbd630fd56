"""Concrete machine: a three-axle truck mixer. A white cab, the blue drum "Drum" (its axis along
its local Z; the prefab tilts it and a tween turns it) on two pedestals, the hopper and the
chute at the back."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("ConcreteMachine")
body = m.node("Body")
body.truck_cab(3.5, 2.3, 1.8, 1.3, 1.55, "white", stripe="blue")
body.chassis(-3.3, 3.2, 0.95, rails=0.95, height=0.3)
for x in (-1.05, 1.05):
    body.mudguard(x, -1.65, 1.3, 0.6, 2.3)
body.tail_lights(-3.32, 0.9, 0.85)
body.box("dark", (0, 0.62, -3.3), (2.0, 0.14, 0.12))
body.cylinder("white", (0, 1.95, 1.6), "x", 0.38, 1.9, 12)           # water tank
body.box("dark", (0, 1.35, 1.6), (1.2, 0.4, 0.5), 0.03)
# Pedestals under the tilted drum's ends: the front low behind the cab, the back high.
body.wedge("dark", [(0.5, 1.1), (1.25, 1.1), (1.05, 1.95), (0.7, 1.95)], -0.7, 0.7)
body.wedge("dark", [(-2.9, 1.1), (-2.2, 1.1), (-2.4, 2.45), (-2.75, 2.45)], -0.9, 0.9)
# Hopper over the drum's mouth, the chute under it, a ladder up the back.
body.hull("grey", [Vector((x, y, z)) for x in (-0.55, 0.55) for (z, y) in
                   ((-2.75, 3.0), (-3.35, 3.55), (-2.45, 3.55))] +
          [Vector((x, 3.0, -2.75)) for x in (-0.25, 0.25)])
body.beam("grey", (0, 2.55, -3.1), (0, 2.05, -3.85), 0.5, 0.12, 0.02)
for sx in (-0.4, 0.4):
    body.rod("grey", (sx * 1.0, 2.0, -3.05), (sx * 1.0, 2.05, -3.85), 0.03, 6)
for sx in (-1, 1):
    body.rod("dark", (sx * 0.25 + 0.6, 1.0, -3.3), (sx * 0.25 + 0.6, 3.2, -3.1), 0.025, 6)
for k in range(6):
    y = 1.2 + k * 0.35
    body.rod("dark", (0.35, y, -3.29 + k * 0.03), (0.85, y, -3.29 + k * 0.03), 0.02, 6)

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.05, 2.4), ("FRModel", 1.05, 2.4), ("MLModel", -1.05, -1.0),
                   ("MRModel", 1.05, -1.0), ("RLModel", -1.05, -2.3), ("RRModel", 1.05, -2.3)):
    m.wheel(name, wheels, (x, 0.6, z), 0.6, 0.45, -1 if x < 0 else 1, rim="white", lugs=12)

# The drum, along its own Z: a closed front, the mouth at the back; white bands that show it
# turning.
drum = m.node("Drum", at=(0, 2.4, -0.8))
rings = [(1.8, 0.45), (1.35, 0.95), (0.6, 1.08), (-0.4, 1.08), (-1.3, 0.9), (-1.85, 0.45)]
drum.hull("blue", [p for z, r in rings for p in kit.ring((0, 0, z), "z", r, 18)])
drum.cylinder("dark", (0, 0, -1.9), "z", 0.42, 0.12, 14)
drum.cylinder("dark", (0, 0, 1.86), "z", 0.3, 0.1, 12)
for k in range(3):
    for z0, z1, r0, r1 in ((1.3, 0.55, 0.97, 1.09), (0.55, -0.45, 1.09, 1.09),
                           (-0.45, -1.25, 1.09, 0.92)):
        a0 = 2 * math.pi * k / 3 + z0 * 0.9
        a1 = 2 * math.pi * k / 3 + z1 * 0.9
        pts = []
        for a, z, r in ((a0, z0, r0), (a1, z1, r1)):
            for da in (-0.22, 0.22):
                for rr in (r - 0.02, r + 0.025):
                    pts.append(Vector((math.sin(a + da) * rr, math.cos(a + da) * rr, z)))
        drum.hull("white", pts)
drum.cylinder("grey", (0, 0, 0.1), "z", 1.11, 0.12, 18)             # the roller track

m.export("machines/ConcreteMachine.glb")
