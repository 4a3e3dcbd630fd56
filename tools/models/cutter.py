"""Cutter: a rock saw. A green machine with the big toothed disc "Saw" at its nose, half under
its tall yellow guard (which shows beside the cab from behind), the cab to the left, the engine
at the back."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("Cutter")
body = m.node("Body")
body.box("dark", (0, 0.8, -0.2), (1.3, 0.45, 3.6), 0.04)               # frame
body.wedge("green", [(-2.1, 0.95), (0.6, 0.95), (0.6, 1.45), (-1.6, 1.6), (-2.1, 1.5)],
           -1.0, 1.0)                                                   # the body, kept low
body.box("green", (0.45, 1.65, -1.5), (0.8, 0.4, 1.1), 0.06)            # the engine's hood
body.grille((0, 1.2, -2.12), 1.3, 0.4, "back")
# A spare blade hangs on the back, so the machine reads as a saw from behind too.
body.cylinder("steel", (0.45, 1.85, -2.08), "z", 0.42, 0.04, 20)
for k in range(16):
    a = 2 * math.pi * k / 16
    body.hull("dark", [Vector((0.45 + math.cos(b) * r, 1.85 + math.sin(b) * r, z))
                       for b, r in ((a, 0.4), (a + 0.2, 0.48), (a + 0.3, 0.41)) for z in (-2.05, -2.11)])
body.cylinder("dark", (0.45, 1.85, -2.1), "z", 0.1, 0.08, 10)
body.box("hazard", (0, 0.95, -2.13), (1.9, 0.2, 0.02), uv_scale=2.0)
body.tail_lights(-2.12, 1.6, 0.78)
# The cab sits to the left, so the saw's guard shows beside it from behind.
body.cab((-0.58, 2.2, -0.55), (0.85, 1.3, 1.5), "green", roof="white")
body.beacon((-0.58, 2.97, -0.9))
body.rod("chrome", (0.75, 1.75, -1.8), (0.75, 2.5, -1.8), 0.055, 8)
for sx in (-1, 1):
    body.lamp("headlamp", (-0.58 + sx * 0.25, 2.76, 0.22), (0.14, 0.1, 0.04))
    body.mirror((-0.58 + sx * 0.45, 2.45, 0.15), (-0.58 + sx * 0.7, 2.4, 0.35))
    body.mudguard(sx * 1.0, 1.6, 1.2, 0.5, 1.1)
    body.mudguard(sx * 1.0, -1.4, 1.2, 0.5, 1.1)
    body.steps(sx * 0.95, -0.2, 1.0)
    # The saw's frame: two arms from the body to the disc's hub, a guard over its top half.
    body.beam("dark", (sx * 0.28, 1.2, 0.6), (sx * 0.14, 1.3, 2.35), 0.1, 0.24, 0.02)
body.box("dark", (0, 1.2, 0.75), (0.9, 0.4, 0.4), 0.04)
for k in range(7):
    a0, a1 = math.pi * k / 7, math.pi * (k + 1) / 7
    pts = [Vector((x, 1.3 + math.sin(a) * r, 2.35 + math.cos(a) * r))
           for x in (-0.13, 0.13) for a in (a0, a1) for r in (0.9, 1.02)]
    body.hull("yellow", pts)
for sx in (-1, 1):
    body.hull("yellow", [Vector((sx * x, 1.3 + math.sin(a) * r, 2.35 + math.cos(a) * r))
                        for x in (0.1, 0.13) for a in (0.15, 1.57, 3.0) for r in (0.0, 0.98)])
body.box("hazard", (0, 1.75, 3.25), (0.27, 0.3, 0.02), uv_scale=3.0)
body.box("dark", (0, 1.75, 1.75), (0.2, 0.3, 0.25), 0.03)              # the drive's gearbox
body.beam("dark", (0, 1.55, 0.6), (0, 1.75, 1.7), 0.16, 0.2, 0.02)

saw = m.node("Saw", at=(0, 1.3, 2.35))
saw.cylinder("steel", (0, 0, 0), "x", 0.78, 0.05, 28)
for k in range(28):  # teeth round the rim show it turning
    a = 2 * math.pi * k / 28
    saw.wedge("dark", [(math.cos(a) * 0.76, math.sin(a) * 0.76),
                       (math.cos(a + 0.14) * 0.87, math.sin(a + 0.14) * 0.87),
                       (math.cos(a + 0.21) * 0.78, math.sin(a + 0.21) * 0.78)], -0.045, 0.045)
saw.cylinder("dark", (0, 0, 0), "x", 0.16, 0.12, 12)
for k in range(3):
    a = 2 * math.pi * k / 3
    saw.box("green", (0, math.sin(a) * 0.42, math.cos(a) * 0.42), (0.07, 0.16, 0.16))

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.0, 1.6), ("FRModel", 1.0, 1.6), ("RLModel", -1.0, -1.4),
                   ("RRModel", 1.0, -1.4)):
    m.wheel(name, wheels, (x, 0.55, z), 0.55, 0.45, -1 if x < 0 else 1, rim="green", lugs=12)

m.export("machines/Cutter.glb")
