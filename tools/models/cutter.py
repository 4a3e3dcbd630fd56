"""Cutter: a rock saw. A green machine with the big toothed disc "Saw" at its nose, half under
its guard, the cab behind it and the engine at the back."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("Cutter")
body = m.node("Body")
body.box("dark", (0, 0.8, -0.2), (1.3, 0.45, 3.6), 0.04)               # frame
body.wedge("green", [(-2.1, 0.95), (0.6, 0.95), (0.6, 1.75), (-1.6, 1.85), (-2.1, 1.7)],
           -1.0, 1.0)                                                   # the body
body.grille((0, 1.35, -2.12), 1.3, 0.5, "back")
body.box("hazard", (0, 0.95, -2.13), (1.9, 0.2, 0.02), uv_scale=2.0)
body.tail_lights(-2.12, 1.6, 0.78)
body.cab((0, 2.45, -0.55), (1.5, 1.25, 1.5), "green", roof="white")
body.beacon((0.5, 3.18, -0.9))
body.rod("chrome", (0.75, 1.75, -1.5), (0.75, 2.6, -1.5), 0.055, 8)
for sx in (-1, 1):
    body.lamp("headlamp", (sx * 0.55, 2.98, 0.22), (0.14, 0.1, 0.04))
    body.mirror((sx * 0.76, 2.65, 0.15), (sx * 1.05, 2.6, 0.35))
    body.mudguard(sx * 1.0, 1.6, 1.2, 0.5, 1.1)
    body.mudguard(sx * 1.0, -1.4, 1.2, 0.5, 1.1)
    body.steps(sx * 0.95, -0.2, 1.0)
    # The saw's frame: two arms from the body to the disc's hub, a guard over its top half.
    body.beam("dark", (sx * 0.28, 1.2, 0.6), (sx * 0.14, 0.95, 2.35), 0.1, 0.24, 0.02)
body.box("dark", (0, 1.2, 0.75), (0.9, 0.4, 0.4), 0.04)
for k in range(7):
    a0, a1 = math.pi * k / 7, math.pi * (k + 1) / 7
    pts = [Vector((x, 0.95 + math.sin(a) * r, 2.35 + math.cos(a) * r))
           for x in (-0.13, 0.13) for a in (a0, a1) for r in (0.72, 0.8)]
    body.hull("green", pts)
for sx in (-1, 1):
    body.hull("green", [Vector((sx * x, 0.95 + math.sin(a) * r, 2.35 + math.cos(a) * r))
                        for x in (0.1, 0.13) for a in (0.15, 1.57, 3.0) for r in (0.0, 0.8)])
body.box("hazard", (0, 1.2, 3.12), (0.27, 0.25, 0.02), uv_scale=3.0)

saw = m.node("Saw", at=(0, 0.95, 2.35))
saw.cylinder("steel", (0, 0, 0), "x", 0.6, 0.05, 24)
for k in range(24):  # teeth round the rim show it turning
    a = 2 * math.pi * k / 24
    saw.wedge("dark", [(math.cos(a) * 0.58, math.sin(a) * 0.58),
                       (math.cos(a + 0.16) * 0.69, math.sin(a + 0.16) * 0.69),
                       (math.cos(a + 0.24) * 0.6, math.sin(a + 0.24) * 0.6)], -0.045, 0.045)
saw.cylinder("dark", (0, 0, 0), "x", 0.16, 0.12, 12)
for k in range(3):
    a = 2 * math.pi * k / 3
    saw.box("green", (0, math.sin(a) * 0.32, math.cos(a) * 0.32), (0.07, 0.14, 0.14))

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.0, 1.6), ("FRModel", 1.0, 1.6), ("RLModel", -1.0, -1.4),
                   ("RRModel", 1.0, -1.4)):
    m.wheel(name, wheels, (x, 0.55, z), 0.55, 0.45, -1 if x < 0 else 1, rim="green", lugs=12)

m.export("machines/Cutter.glb")
