"""Crane: a tracked excavator. The wheels are the sprockets and idlers inside the tracks; the
upper structure "CraneBody" slews; the banana boom "CraneArm", the stick "CraneArm1" and the
bucket "Bucket" swing, the boom and the stick on their rams."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("Crane")
under = m.node("Body")
for x in (-1.1, 1.1):
    kit.track(under, x, -1.5, 1.5, 0.6, 0.52, 0.6)
under.box("dark", (0, 0.85, 0), (1.7, 0.5, 2.2), 0.08)                 # car body
under.cylinder("dark", (0, 1.2, 0), "y", 0.85, 0.3, 18)
under.cylinder("steel", (0, 1.36, 0), "y", 0.78, 0.06, 18)            # slewing ring

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.1, 1.5), ("FRModel", 1.1, 1.5), ("RLModel", -1.1, -1.5),
                   ("RRModel", 1.1, -1.5)):
    m.wheel(name, wheels, (x, 0.6, z), 0.5, 0.45, -1 if x < 0 else 1, rim="dark", lugs=10,
            hub=0.7, tread=False)

# The upper structure: engine house to the right, the cab at the front left, the counterweight
# at the back.
top = m.node("CraneBody", at=(0, 1.4, 0))
top.box("dark", (0, 0.08, -0.4), (2.3, 0.16, 3.0), 0.03)              # the deck
top.box("yellow", (0.3, 0.7, -0.85), (1.7, 1.1, 2.1), 0.06)
top.grille((0.3, 0.75, -1.91), 1.2, 0.5, "back")
for z in (-1.6, -1.2, -0.8):
    top.box("black", (1.16, 0.75, z), (0.02, 0.5, 0.22))             # louvres
top.wedge("dark", [(-2.35, 0.1), (-1.85, 0.1), (-1.85, 1.25), (-2.2, 1.2)], -1.15, 1.15)
top.box("hazard", (0, 0.45, -2.36), (2.2, 0.3, 0.02), uv_scale=2.0)
top.lamp("taillamp", (-0.95, 0.95, -2.24), (0.16, 0.1, 0.04), "back")
top.lamp("taillamp", (0.95, 0.95, -2.24), (0.16, 0.1, 0.04), "back")
top.cab((-0.72, 0.95, 0.55), (0.95, 1.55, 1.35), "yellow", roof="dark")
for x in (-1.1, -0.3):
    top.rod("black", (x, 1.78, 1.2), (x, 1.78, -0.1), 0.02, 6)         # the roof guard
top.lamp("headlamp", (-0.5, 1.7, 1.25), (0.14, 0.1, 0.04))
top.mirror((-1.15, 1.5, 1.15), (-1.3, 1.55, 1.3))
top.rod("chrome", (0.9, 1.2, -0.6), (0.9, 1.75, -0.6), 0.05, 8)       # exhaust
top.beacon((0.7, 1.27, -1.5))
for x in (1.1, -0.55):
    top.rod("yellow", (x, 1.25, -1.85), (x, 1.45, -1.85), 0.02, 6)
    top.rod("yellow", (x, 1.45, -1.85), (x, 1.45, 0.0), 0.02, 6)     # hand rails
top.box("dark", (0.3, 0.75, 0.9), (0.5, 0.6, 0.5), 0.04)             # the boom's foot

boom = m.node("CraneArm", top, (0.3, 0.9, 0.9))
elbow = Vector((0, 2.05, 1.15))
tip = Vector((0, 2.7, 2.7))
boom.cylinder("dark", (0, 0, 0), "x", 0.17, 0.5, 12)
boom.beam("yellow", (0, -0.1, -0.05), elbow, 0.36, 0.42, 0.06)
boom.beam("yellow", elbow - Vector((0, 0.05, 0.1)), tip, 0.34, 0.4, 0.06)
boom.cylinder("dark", tip, "x", 0.16, 0.46, 12)
boom.lamp("headlamp", (0, 2.2, 1.35), (0.14, 0.1, 0.04))
stick = m.node("CraneArm1", boom, tip)
stick.beam("yellow", (0, 0.5, -0.25), (0, -2.0, 0.02), 0.28, 0.32, 0.05)
stick.cylinder("dark", (0, -2.0, 0), "x", 0.12, 0.4, 10)
bucket = m.node("Bucket", stick, (0, -2.0, 0))
profile = [(-0.12, 0.08), (-0.22, -0.3), (-0.05, -0.6), (0.45, -0.62), (0.5, -0.5)]
for (z0, y0), (z1, y1) in zip(profile, profile[1:]):
    bucket.beam("dark", (0, y0, z0), (0, y1, z1), 1.05, 0.05, 0.0, up=(0, 0, 1))
for sx in (-1, 1):
    bucket.wedge("dark", profile + [(0.2, -0.05)], sx * 0.53 - 0.03, sx * 0.53 + 0.03)
for k in range(5):
    x = -0.42 + k * 0.21
    bucket.wedge("steel", [(0.48, -0.58), (0.64, -0.56), (0.48, -0.48)], x - 0.04, x + 0.04)
bucket.box("yellow", (0, 0.02, -0.05), (0.3, 0.2, 0.2), 0.03)         # the linkage's lug
m.ram("Boom", top, (0.3, 0.55, 1.35), boom, (0, 0.95, 1.31), 0.1, 0.8, 0.85)
m.ram("Stick", boom, (0, 1.626, 1.202), stick, (0, 0.45, -0.25), 0.09, 1.1, 1.1)

m.export("machines/Crane.glb")
