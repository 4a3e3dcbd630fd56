"""Road roller: a single smooth steel drum in front (its two halves are the front wheels), the
engine body on two tyres behind, and the driver's open platform under a roll-over canopy."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("Roller")
body = m.node("Body")
body.wedge("yellow", [(-2.25, 1.0), (0.35, 1.0), (0.35, 1.95), (-1.2, 2.05), (-2.25, 1.9)],
           -0.9, 0.9)                                                   # the engine body
body.grille((0, 1.5, -2.27), 1.2, 0.5, "back")
body.box("dark", (0, 0.95, -2.25), (1.7, 0.3, 0.2), 0.03)
body.box("hazard", (0, 0.95, -2.36), (1.6, 0.2, 0.02), uv_scale=2.0)
body.tail_lights(-2.28, 1.75, 0.65)
body.rod("chrome", (0.55, 1.95, -1.6), (0.55, 2.45, -1.6), 0.05, 8)
# The platform: seat, steering wheel, console, and the canopy on four posts.
body.box("dark", (0, 2.0, -0.6), (1.6, 0.1, 1.6), 0.02)
body.box("black", (0, 2.3, -0.9), (0.5, 0.5, 0.45), 0.06)              # seat
body.box("black", (0, 2.65, -1.1), (0.5, 0.45, 0.1), 0.04)
body.box("dark", (0, 2.35, -0.05), (0.5, 0.6, 0.3), 0.04)              # console
body.cylinder("black", (0, 2.75, -0.15), "y", 0.2, 0.04, 12)
for sx in (-1, 1):
    for z in (-1.45, 0.2):
        body.box("dark", (sx * 0.72, 2.7, z), (0.08, 1.4, 0.08), 0.01)
body.box("yellow", (0, 3.45, -0.62), (1.6, 0.1, 1.9), 0.04)
body.beacon((0, 3.52, -1.2))
for sx in (-1, 1):
    body.lamp("headlamp", (sx * 0.6, 3.35, 0.33), (0.16, 0.1, 0.04))
    body.mudguard(sx * 0.9, -1.3, 1.5, 0.42, 1.2)
# The drum's frame: over the drum, down both sides to its axle; a scraper behind it.
body.box("yellow", (0, 1.75, 1.6), (2.4, 0.25, 0.7), 0.04)
body.box("yellow", (0, 1.6, 0.95), (0.9, 0.5, 0.7), 0.04)              # the neck to the joint
body.cylinder("steel", (0, 1.35, 0.6), "y", 0.18, 0.5, 10)
for sx in (-1, 1):
    body.wedge("yellow", [(1.25, 1.75), (1.95, 1.75), (1.75, 0.6), (1.45, 0.6)], sx * 1.16 - 0.04,
               sx * 1.16 + 0.04)
    body.cylinder("dark", (sx * 1.12, 0.75, 1.6), "x", 0.2, 0.1, 12)
body.box("dark", (0, 0.4, 0.8), (2.1, 0.06, 0.12), 0.0, kit.rot("X", -30))
body.box("hazard", (0, 1.75, 1.96), (2.3, 0.18, 0.01), uv_scale=2.0)

wheels = m.node("WheelModels")
for name, x in (("FLModel", -0.55), ("FRModel", 0.55)):
    side = -1 if x < 0 else 1
    half = wheels and m.node(name, wheels, (x, 0.75, 1.6))
    half.cylinder("steel", (0, 0, 0), "x", 0.75, 1.08, 24)
    half.cylinder("dark", (side * 0.545, 0, 0), "x", 0.62, 0.02, 20)
    for k in range(8):  # bolts on the end plate show the drum turning
        a = 2 * math.pi * k / 8
        half.box("steel", (side * 0.56, math.cos(a) * 0.45, math.sin(a) * 0.45), (0.03, 0.07, 0.07))
    half.cylinder("yellow", (side * 0.56, 0, 0), "x", 0.18, 0.04, 10)
for name, x in (("RLModel", -0.9), ("RRModel", 0.9)):
    m.wheel(name, wheels, (x, 0.7, -1.3), 0.7, 0.5, -1 if x < 0 else 1, rim="yellow", lugs=14)

m.export("machines/Roller.glb")
