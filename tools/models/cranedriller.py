"""Crane driller: the wheeled carrier with a breaker boom at its front right. "DrillArm" swings
down on its ram; the hydraulic hammer "RoadBreaker" at its tip drives its chisel."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit

m = kit.Model("CraneDriller")
body = kit.carrier(m, "red")
body.box("dark", (0.4, 1.55, 1.6), (0.55, 0.5, 0.6), 0.04)               # the arm's bracket

arm = m.node("DrillArm", at=(0.4, 1.8, 1.8))
arm.cylinder("dark", (0, 0, 0), "x", 0.15, 0.42, 12)
arm.beam("red", (0, 0.05, -0.1), (0, 0.05, 2.45), 0.32, 0.38, 0.05)
arm.box("dark", (0, -0.2, 2.5), (0.34, 0.25, 0.3), 0.03)
breaker = m.node("RoadBreaker", arm, (0, 0, 2.6))
# The hammer stands tall on the arm's tip, so it shows over the deck from behind.
breaker.box("dark", (0, 0.25, 0), (0.45, 0.9, 0.45), 0.05)
breaker.box("red", (0, 0.3, 0), (0.47, 0.3, 0.47), 0.03)
breaker.box("hazard", (0, 0.3, 0.24), (0.4, 0.24, 0.01), uv_scale=3.0)
breaker.box("hazard", (0, 0.3, -0.24), (0.4, 0.24, 0.01), uv_scale=3.0)
breaker.cylinder("dark", (0, 0.75, 0), "x", 0.08, 0.5, 8)
breaker.cylinder("dark", (0, -0.28, 0), "y", 0.12, 0.16, 10)
breaker.cylinder("steel", (0, -0.5, 0), "y", 0.07, 0.4, 10, 0.02)       # the chisel
m.ram("Arm", body, (0.4, 1.3, 1.2), arm, (0, -0.25, 1.2), 0.08, 1.0, 1.0)

m.export("machines/CraneDriller.glb")
