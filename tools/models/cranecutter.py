"""Crane cutter: the wheeled carrier with a boom reaching forward from its front right to the
saw head: "CutterBoom" holds "CutterMount", which holds the turning disc "CutterHead"."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit
from mathutils import Vector

m = kit.Model("CraneCutter")
body = kit.carrier(m, "orange")
body.cylinder("dark", (0.4, 1.45, 1.5), "y", 0.35, 0.2, 14)             # the boom's turntable

boom = m.node("CutterBoom", at=(0.4, 1.6, 1.5))
mount_at = Vector((0, -0.42, 2.97))
boom.box("orange", (0, 0.1, 0), (0.5, 0.45, 0.5), 0.05)
# The boom arches up beside the cab and over to the head, so it shows from behind.
apex, knee = Vector((0, 1.35, 0.95)), Vector((0, 1.05, 2.1))
boom.beam("orange", (0, 0.1, -0.1), apex, 0.3, 0.38, 0.05)
boom.beam("orange", apex - Vector((0, 0.05, 0.1)), knee, 0.28, 0.34, 0.05)
boom.beam("orange", knee, mount_at + Vector((0, 0.22, 0)), 0.26, 0.32, 0.04)
boom.cylinder("dark", apex, "x", 0.14, 0.36, 10)
boom.cylinder("dark", knee, "x", 0.13, 0.34, 10)
boom.ram((0, -0.05, 0.35), (0, 1.0, 0.85), 0.08)
boom.ram((0, 1.45, 1.25), (0, 1.25, 2.0), 0.06)
boom.lamp("amber", (0, 1.58, 0.9), (0.12, 0.08, 0.04), "back")
mount = m.node("CutterMount", boom, mount_at)
mount.box("orange", (0, 0.0, 0), (0.32, 0.5, 0.4), 0.04)
for k in range(6):  # the guard over the disc's back half
    a0, a1 = math.pi * (0.5 + k / 6), math.pi * (0.5 + (k + 1) / 6)
    mount.hull("orange", [Vector((x, math.sin(a) * r, math.cos(a) * r))
                          for x in (-0.14, 0.14) for a in (a0, a1) for r in (0.66, 0.72)])
mount.box("hazard", (0.145, 0, -0.3), (0.01, 0.3, 0.3), uv_scale=3.0)
head = m.node("CutterHead", mount, (0, 0, 0))
head.cylinder("steel", (0, 0, 0), "x", 0.56, 0.05, 24)
for k in range(20):
    a = 2 * math.pi * k / 20
    head.wedge("dark", [(math.cos(a) * 0.54, math.sin(a) * 0.54),
                        (math.cos(a + 0.18) * 0.64, math.sin(a + 0.18) * 0.64),
                        (math.cos(a + 0.28) * 0.56, math.sin(a + 0.28) * 0.56)], -0.05, 0.05)
head.cylinder("dark", (0, 0, 0), "x", 0.14, 0.16, 12)
for k in range(3):
    a = 2 * math.pi * k / 3
    head.box("orange", (0, math.sin(a) * 0.3, math.cos(a) * 0.3), (0.07, 0.12, 0.12))

m.export("machines/CraneCutter.glb")
