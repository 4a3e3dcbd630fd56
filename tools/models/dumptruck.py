"""Dump truck: a heavy three-axle tipper on big tyres. A yellow cab-over cab, the tipping body
"BackBody" (hinged at its rear, a guard reaching over the cab) and its tailgate "BackDoor"."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("DumpTruck")
body = m.node("Body")
body.truck_cab(3.7, 2.4, 1.8, 1.45, 1.6, "yellow", stripe="black")
body.chassis(-3.6, 3.3, 1.05, rails=1.0, height=0.32)
body.cylinder("steel", (1.0, 0.95, 0.65), "z", 0.26, 1.0, 12)       # fuel tank
body.box("black", (-1.0, 0.95, 0.65), (0.42, 0.44, 0.8), 0.03)       # battery box
body.rod("chrome", (1.05, 1.4, 1.98), (1.05, 3.5, 1.98), 0.07, 10)   # exhaust stack
body.box("dark", (0, 1.05, 1.95), (2.2, 0.3, 0.3), 0.03)             # the body's front rest
for x in (-1.2, 1.2):
    body.mudguard(x, -2.0, 1.5, 0.66, 2.6)
body.tail_lights(-3.62, 1.0, 0.9)
body.box("dark", (0, 0.7, -3.6), (2.1, 0.16, 0.14))                 # underrun bar
body.box("hazard", (0, 0.7, -3.675), (2.0, 0.12, 0.01), uv_scale=2.0)

wheels = m.node("WheelModels")
for name, x, z in (("FLModel", -1.2, 2.6), ("FRModel", 1.2, 2.6), ("MLModel", -1.2, -1.2),
                   ("MRModel", 1.2, -1.2), ("RLModel", -1.2, -2.8), ("RRModel", 1.2, -2.8)):
    m.wheel(name, wheels, (x, 0.7, z), 0.7, 0.5, -1 if x < 0 else 1, rim="yellow", lugs=12)

# The tipping body, hinged at the back of its floor; its sides lean out a little.
tip = m.node("BackBody", at=(0, 1.45, -3.4))
tip.box("yellow", (0, 0.1, 2.5), (2.3, 0.2, 5.0), 0.02)
for sx in (-1, 1):
    tip.wedge("yellow", [(0.0, 0.2), (5.0, 0.2), (5.0, 1.4), (0.0, 1.4)], sx * 1.1 - 0.05,
              sx * 1.1 + 0.05)
    tip.box("yellow", (sx * 1.13, 1.38, 2.5), (0.16, 0.12, 5.0), 0.02)   # top rail
    for k in range(6):
        tip.box("yellow", (sx * 1.17, 0.75, 0.3 + k * 0.88), (0.06, 1.1, 0.12))
    tip.box("dark", (sx * 0.5, -0.15, 2.5), (0.18, 0.3, 4.9))          # subframe
tip.box("yellow", (0, 0.8, 4.95), (2.3, 1.3, 0.1), 0.02)
tip.wedge("yellow", [(4.9, 1.3), (5.0, 2.05), (6.5, 2.05), (6.5, 1.95), (4.9, 1.2)], -1.15, 1.15)
for sx in (-0.7, 0, 0.7):
    tip.box("yellow", (sx, 1.0, 5.02), (0.1, 0.9, 0.06))
tip.box("dark", (0, -0.14, 0.0), (2.3, 0.18, 0.18), 0.02)             # hinge beam
door = m.node("BackDoor", tip, (0, 0.2, 0))
door.box("yellow", (0, 0.6, -0.05), (2.3, 1.2, 0.1), 0.02)
for y in (0.25, 0.6, 0.95):
    door.box("yellow", (0, y, -0.12), (2.2, 0.09, 0.06))
for sx in (-1, 1):
    door.cylinder("dark", (sx * 1.0, 0, -0.05), "x", 0.07, 0.2, 8)

m.export("machines/DumpTruck.glb")
