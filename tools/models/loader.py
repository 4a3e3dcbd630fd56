"""Loader: a wheel loader. Four big tyres under fenders, the articulated frame, the cab in the
middle, the engine at the back behind its counterweight, the lift arms and the wide bucket at
the front (carried low, fixed in this machine)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("Loader")
body = m.node("Body")
body.box("dark", (0, 0.95, 1.2), (1.2, 0.7, 2.0), 0.05)                # front frame
body.box("dark", (0, 1.0, -1.2), (1.3, 0.8, 2.2), 0.05)                # rear frame
body.cylinder("steel", (0, 1.0, 0.1), "y", 0.22, 0.6, 10)              # the articulation
body.wedge("yellow", [(-2.75, 0.95), (-0.75, 0.95), (-0.75, 2.05), (-2.5, 2.05), (-2.75, 1.8)],
           -0.85, 0.85)                                                 # engine hood
body.grille((0, 1.55, -2.77), 1.2, 0.45, "back")
body.box("dark", (0, 0.95, -2.8), (1.9, 0.5, 0.25), 0.05)               # counterweight
body.box("hazard", (0, 0.95, -2.93), (1.7, 0.3, 0.02), uv_scale=2.0)
for sx in (-1, 1):
    body.lamp("taillamp", (sx * 0.7, 1.85, -2.56), (0.16, 0.12, 0.04), "back")
    body.lamp("headlamp", (sx * 0.65, 2.25, -2.5), (0.14, 0.1, 0.04), "back")
body.rod("chrome", (0.5, 2.0, -1.6), (0.5, 2.55, -1.6), 0.06, 8)        # exhaust
body.cylinder("dark", (-0.45, 2.1, -1.9), "y", 0.16, 0.12, 10)          # air intake
body.cab((0, 2.3, -0.15), (1.55, 1.6, 1.45), "yellow", roof="white")
body.beacon((0.5, 3.2, -0.5))
for sx in (-1, 1):
    body.lamp("headlamp", (sx * 0.6, 3.05, 0.58), (0.16, 0.1, 0.04))
    body.mirror((sx * 0.78, 2.8, 0.5), (sx * 1.15, 2.7, 0.7))
    body.steps(sx * 0.75, -0.5, 1.3, 3)
    # Fenders over every tyre.
    for z, cut in ((1.5, 1), (-1.5, -1)):
        body.box("yellow", (sx * 1.1, 1.6, z), (0.72, 0.06, 0.9), 0.02)
        body.box("yellow", (sx * 1.1, 1.35, z + 0.62), (0.72, 0.06, 0.5), 0.02, kit.rot("X", 50))
        body.box("yellow", (sx * 1.1, 1.35, z - 0.62), (0.72, 0.06, 0.5), 0.02, kit.rot("X", -50))
    # The lift arms from their tower on the front frame to the bucket, and their rams.
    body.box("yellow", (sx * 0.62, 1.55, 0.6), (0.14, 1.0, 0.5), 0.03)
    body.beam("yellow", (sx * 0.85, 1.9, 0.55), (sx * 0.85, 0.95, 2.75), 0.16, 0.36, 0.04)
    body.cylinder("dark", (sx * 0.85, 1.9, 0.55), "x", 0.13, 0.22, 10)
    body.ram((sx * 0.55, 1.05, 0.95), (sx * 0.7, 1.55, 2.0), 0.08)
body.beam("yellow", (-0.85, 1.3, 1.95), (0.85, 1.3, 1.95), 0.2, 0.2, 0.03)
body.ram((0, 1.65, 1.0), (0, 1.45, 2.55), 0.09)                        # the tilt ram
body.lamp("amber", (-0.45, 1.3, 2.1), (0.1, 0.08, 0.03))
body.lamp("amber", (0.45, 1.3, 2.1), (0.1, 0.08, 0.03))
# The bucket, wide and low, its cutting edge on the ground.
prof = [(2.6, 1.2), (2.5, 0.6), (2.65, 0.33), (3.45, 0.3), (3.5, 0.36)]
for (z0, y0), (z1, y1) in zip(prof, prof[1:]):
    body.beam("dark", (0, y0, z0), (0, y1, z1), 2.6, 0.06, 0.0, up=(0, 0, 1))
for sx in (-1, 1):
    body.wedge("dark", prof + [(3.1, 1.05)], sx * 1.27 - 0.03, sx * 1.27 + 0.03)
body.box("steel", (0, 0.29, 3.5), (2.62, 0.05, 0.14))
body.beam("yellow", (0, 1.22, 2.58), (0, 1.25, 3.1), 2.5, 0.08, 0.01)   # spill guard

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.1, 1.5), ("FRModel", 1.1, 1.5), ("RLModel", -1.1, -1.5),
                   ("RRModel", 1.1, -1.5)):
    m.wheel(name, wheels, (x, 0.65, z), 0.65, 0.55, -1 if x < 0 else 1, rim="yellow", lugs=12)

m.export("machines/Loader.glb")
