"""Truck: a two-axle tipper. A red cab-over cab, the tipping body "BackBody" hinged at its rear
with its tailgate "BackDoor" hinged at its foot (both shut in this pose)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("Truck")
body = m.node("Body")
body.truck_cab(3.45, 2.3, 1.85, 1.1, 1.55, "red", stripe="white")
body.chassis(-3.3, 3.0, 0.86)
body.cylinder("steel", (0.95, 0.72, 0.7), "z", 0.24, 0.9, 12)        # fuel tank
body.box("black", (-0.95, 0.72, 0.7), (0.4, 0.4, 0.7), 0.03)          # battery box
body.rod("chrome", (1.0, 1.1, 1.78), (1.0, 3.2, 1.78), 0.06, 10)     # exhaust stack
for x in (-1.05, 1.05):
    body.mudguard(x, -1.9, 1.18, 0.66)
body.tail_lights(-3.32, 0.82, 0.85)
body.box("dark", (0, 0.55, -3.3), (2.0, 0.14, 0.12))                  # underrun bar
body.box("hazard", (0, 0.55, -3.365), (1.9, 0.1, 0.01), uv_scale=2.0)

wheels = m.node("WheelModels")
for name, x, z, w in (("FLModel", -1.05, 2.3, 0.42), ("FRModel", 1.05, 2.3, 0.42),
                      ("RLModel", -1.05, -1.9, 0.55), ("RRModel", 1.05, -1.9, 0.55)):
    m.wheel(name, wheels, (x, 0.55, z), 0.55, w, -1 if x < 0 else 1, rim="white", lugs=12)

# The tipping body, hinged at the back of its floor.
tip = m.node("BackBody", at=(0, 1.3, -3.0))
tip.box("red", (0, 0.1, 2.2), (2.3, 0.2, 4.4), 0.02)
for sx in (-1, 1):
    tip.box("red", (sx * 1.15, 0.7, 2.2), (0.1, 1.0, 4.4), 0.02)
    tip.box("red", (sx * 1.18, 1.18, 2.2), (0.14, 0.1, 4.4), 0.02)   # top rail
    for k in range(5):
        tip.box("red", (sx * 1.21, 0.65, 0.3 + k * 0.95), (0.06, 0.9, 0.1))
    tip.box("dark", (sx * 0.45, -0.12, 2.2), (0.16, 0.24, 4.3))     # subframe
tip.box("red", (0, 0.8, 4.35), (2.3, 1.2, 0.1), 0.02)
tip.box("red", (0, 1.42, 4.6), (2.3, 0.08, 0.55), 0.02)              # over the cab's back
tip.box("dark", (0, -0.12, 0.0), (2.3, 0.16, 0.16), 0.02)            # hinge beam
door = m.node("BackDoor", tip, (0, 0.2, 0))
door.box("red", (0, 0.5, -0.05), (2.3, 1.0, 0.1), 0.02)
for y in (0.2, 0.5, 0.8):
    door.box("red", (0, y, -0.12), (2.2, 0.08, 0.06))
for sx in (-1, 1):
    door.cylinder("dark", (sx * 1.0, 0, -0.05), "x", 0.06, 0.2, 8)

m.export("machines/Truck.glb")
