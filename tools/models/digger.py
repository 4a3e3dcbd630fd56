"""Digger: a backhoe loader. Small steering front wheels, big rear ones, the loader arms and
bucket on "DiggerHandle" (hinged at the hood's nose), the backhoe folded up at the back."""
import sys, os
sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("Digger")
body = m.node("Body")
# Frame, hood and cab.
body.box("dark", (0, 0.78, -0.05), (1.1, 0.45, 3.9), 0.04)
body.wedge("yellow", [(0.35, 0.95), (2.05, 0.95), (2.1, 1.45), (1.92, 1.7), (0.35, 1.78)],
           -0.58, 0.58)
body.grille((0, 1.22, 2.1), 0.85, 0.38)
for x in (-0.42, 0.42):
    body.lamp("headlamp", (x, 1.52, 2.03), (0.2, 0.1, 0.04))
body.cab((0, 1.95, -0.6), (1.75, 1.8, 1.9), "yellow", roof="white")
body.beacon((0.55, 2.94, -0.3))
for x in (-0.72, 0.72):
    body.lamp("headlamp", (x, 2.78, 0.4), (0.16, 0.1, 0.04))
    body.lamp("headlamp", (x, 2.78, -1.6), (0.16, 0.1, 0.04), "back")
    body.mirror((x * 1.2, 2.4, 0.3), (x * 1.45, 2.35, 0.45))
# Fenders over the rear wheels, small mudguards over the front ones.
for x in (-1.0, 1.0):
    body.box("yellow", (x, 1.6, -1.2), (0.58, 0.07, 1.1), 0.02)
    body.box("yellow", (x, 1.38, -0.5), (0.58, 0.07, 0.55), 0.02, kit.rot("X", 35))
    body.box("yellow", (x, 1.38, -1.9), (0.58, 0.07, 0.55), 0.02, kit.rot("X", -35))
    body.box("black", (x * 0.95, 1.06, 1.3), (0.45, 0.05, 0.85), 0.02)
    body.steps(x * 0.93, -0.2, 0.95)
body.rod("dark", (0.4, 1.7, 1.45), (0.4, 2.5, 1.45), 0.055, 10)
body.cylinder("black", (0.4, 2.53, 1.45), "y", 0.065, 0.06, 10)
# Tail lamps in the cab's back corners (the brake lamps glow over them).
for x in (-0.8, 0.8):
    body.lamp("taillamp", (x, 1.45, -1.58), (0.16, 0.14, 0.04), "back")
# The backhoe, folded for driving: swing post, boom, dipper, a small bucket; stabiliser legs.
body.box("dark", (0, 1.05, -2.15), (0.6, 0.8, 0.4), 0.05)
body.beam("yellow", (0, 1.35, -2.3), (0, 3.05, -2.65), 0.3, 0.34, 0.05)
body.beam("yellow", (0, 3.0, -2.72), (0, 1.45, -3.25), 0.24, 0.28, 0.04)
body.ram((0, 1.15, -2.05), (0, 2.6, -2.42), 0.07)
body.ram((0, 2.65, -2.45), (0, 3.15, -2.95), 0.06)
body.box("dark", (0, 1.3, -3.3), (0.6, 0.4, 0.35), 0.04)
for x in (-0.25, -0.08, 0.08, 0.25):
    body.box("steel", (x, 1.08, -3.35), (0.06, 0.1, 0.08))
for x in (-0.85, 0.85):
    body.beam("dark", (x, 1.0, -2.05), (x * 1.25, 0.3, -2.15), 0.16, 0.16, 0.02)
    body.box("dark", (x * 1.25, 0.2, -2.15), (0.4, 0.06, 0.3), 0.01)
    body.box("hazard", (x * 0.7, 1.0, -2.1), (0.26, 0.5, 0.05), 0.0, uv_scale=2.0)

wheels = m.node("WheelModels")
for name, x, z, r, w in (("FLModel", -0.95, 1.3, 0.5, 0.4), ("FRModel", 0.95, 1.3, 0.5, 0.4),
                         ("RLModel", -1.0, -1.2, 0.75, 0.5), ("RRModel", 1.0, -1.2, 0.75, 0.5)):
    m.wheel(name, wheels, (x, r, z), r, w, -1 if x < 0 else 1, rim="yellow", lugs=12 if r < 0.6 else 16)

# The loader arms, hinged at the hood's nose; the bucket hangs at their tips.
arm = m.node("DiggerHandle", at=(0, 1.7, 1.9))
for x in (-0.72, 0.72):
    arm.beam("yellow", (x, 0.05, -0.1), (x, -0.5, 2.55), 0.14, 0.3, 0.03)
    arm.cylinder("dark", (x, 0, 0), "x", 0.11, 0.2, 10)
    arm.ram((x * 0.72, -0.42, 0.05), (x * 0.72, -0.35, 1.45), 0.06)
arm.cylinder("yellow", (0, -0.28, 1.6), "x", 0.09, 1.44, 10)
bucket = m.node("DiggerBucket", arm, (0, -0.8, 2.8))
bucket.box("dark", (0, -0.32, 0.02), (1.9, 0.06, 0.6), 0.01)
bucket.box("dark", (0, 0.02, -0.27), (1.9, 0.62, 0.06), 0.01)
bucket.box("dark", (0, 0.33, -0.14), (1.9, 0.06, 0.3), 0.01)
for x in (-0.93, 0.93):
    bucket.wedge("dark", [(-0.3, -0.35), (0.32, -0.35), (-0.3, 0.36), (-0.05, 0.36)], x - 0.03,
                 x + 0.03)
bucket.box("steel", (0, -0.34, 0.34), (1.92, 0.04, 0.1))
bucket.box("yellow", (0, 0.15, -0.36), (1.2, 0.3, 0.12), 0.02)

for side, x in (("LeftBrakeLight", -0.8), ("RightBrakeLight", 0.8)):
    m.node(side, at=(x, 1.45, -1.62)).box("brakeglow", (0, 0, 0), (0.14, 0.12, 0.02))

m.export("machines/Digger.glb")
