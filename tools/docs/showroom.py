#!/usr/bin/env python3
"""Writes assets/scenes/showroom.json: the thirteen machines in rows on a concrete yard, seen
from their front right by an orthographic camera (so every machine is drawn at one scale), each
named underneath. scripts/contact-sheet.sh renders it into docs/machines.png.
   python3 tools/docs/showroom.py"""
import json
import math
import os

MACHINES = [
    ["Digger", "Crane", "GripCrane", "Truck", "DumpTruck"],
    ["Cutter", "CraneCutter", "CraneDriller", "ForkLifter", "Loader"],
    ["Roller", "SandThrower", "ConcreteMachine"],
]
LABELS = {"Digger": "DIGGER", "Crane": "CRANE", "GripCrane": "GRIP CRANE", "Truck": "TRUCK",
          "DumpTruck": "DUMP TRUCK", "Cutter": "CUTTER", "CraneCutter": "CRANE CUTTER",
          "CraneDriller": "CRANE DRILLER", "ForkLifter": "FORKLIFT", "Loader": "LOADER",
          "Roller": "ROAD ROLLER", "SandThrower": "SAND THROWER",
          "ConcreteMachine": "CONCRETE MACHINE"}
WIDTH, HEIGHT = 1920, 1080
SIZE = 14.0                    # half the view's height in metres
YAW, PITCH = -140.0, 30.0      # the camera looks back at the machines' front right, and down
COLUMNS = 5

yaw, pitch = math.radians(YAW), math.radians(PITCH)
right = (math.cos(yaw), 0.0, -math.sin(yaw))
down = (-math.sin(yaw), 0.0, -math.cos(yaw))     # on the ground, toward the screen's bottom
forward = (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))
aspect = WIDTH / HEIGHT
cell_w = 2 * SIZE * aspect / COLUMNS             # metres across the screen per column
cell_h = 2 * SIZE / len(MACHINES)                # metres up the screen per row
ground_step = cell_h / math.sin(pitch)           # along the ground for one row on screen


def place(col, row, count):
    x = (col - (count - 1) / 2) * cell_w
    z = (row - (len(MACHINES) - 1) / 2) * ground_step
    return [round(right[i] * x + down[i] * z, 3) + 0.0 for i in range(3)], x, row


objects = []
centre = [0.0, 0.0, 0.0]
cam = [round(centre[i] - forward[i] * 60 + (0, 1.2, 0)[i], 3) for i in range(3)]
objects.append({"name": "Main Camera", "tag": "MainCamera",
                "transform": {"position": cam, "rotation": [PITCH, YAW % 360, 0]},
                "components": [{"type": "Camera", "fields": {
                    "clearFlags": "solidColor", "backgroundColor": "#8fb4d8", "orthographic": True,
                    "orthographicSize": SIZE, "nearClipPlane": 1, "farClipPlane": 200}}]})
objects.append({"name": "Sun", "transform": {"rotation": [50, -60, 0]},
                "components": [{"type": "Light", "fields": {"intensity": 1.1,
                                                            "shadowDistance": 120}}]})
objects.append({"name": "Yard", "transform": {"position": [0, -0.5, 0]},
                "components": [
                    {"type": "BoxCollider", "fields": {"size": [200, 1, 200]}},
                    {"type": "MeshRenderer", "fields": {"primitive": "Box", "size": [200, 1, 200],
                                                        "color": "#a8a49a"}}]})
labels = []
for row, names in enumerate(MACHINES):
    for col, name in enumerate(names):
        at, x, _ = place(col, row, len(names))
        objects.append({"prefab": "prefabs/machines/%s.json" % name, "name": name,
                        "transform": {"position": at}})
        # The label: under the machine's place on the screen, in canvas units from its centre.
        sx = x / (2 * SIZE * aspect) * WIDTH
        sy = (((len(MACHINES) - 1) / 2 - row) * cell_h - cell_h * 0.36) / (2 * SIZE) * HEIGHT
        labels.append({"name": name + "Label", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [round(sx), round(sy)],
                                                 "sizeDelta": [380, 50]}},
            {"type": "Text", "fields": {"text": LABELS[name], "fontSize": 30,
                                        "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}},
            {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 0.7],
                                           "effectDistance": [2, -2]}}]})
objects.append({"name": "Canvas", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "sizeDelta": [0, 0]}},
    {"type": "Canvas", "fields": {"referenceResolution": [WIDTH, HEIGHT],
                                  "matchWidthOrHeight": 0.5}}], "children": labels})

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
with open(os.path.join(root, "assets", "scenes", "showroom.json"), "w") as f:
    f.write("// The showroom: every machine on one yard, for the contact sheet docs/machines.png.\n"
            "// Written by tools/docs/showroom.py; rendered by scripts/contact-sheet.sh.\n")
    f.write('{\n  "objects": [\n')
    f.write(",\n".join("    " + json.dumps(o) for o in objects))
    f.write("\n  ]\n}\n")
