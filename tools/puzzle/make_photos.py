#!/usr/bin/env python3
"""Writes the photo scenes of the puzzle pictures (tools/puzzle/photos/photoK.json): a
construction site with its machines, the sun, the sky and a camera aimed at the machines.
make_pictures.sh renders them.

    python3 tools/puzzle/make_photos.py
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Per picture: the site, the machines on it (prefab, position, yaw in degrees), where the
# camera stands and the point it looks at, and what the picture shows.
SHOTS = [
    ("Level00", [("Digger", [0, 0, 12], 25)], [6.5, 3.2, 5.5], [0, 1.3, 13], "the digger on its way to the goal"),
    ("Level02", [("Truck", [1, 0, 12], 20)], [7, 3.4, 6], [0.5, 1.5, 12.5], "the truck on the snowy site"),
    ("Level03", [("Cutter", [0, 0, 19], 10)], [5.5, 3.0, 13], [0, 1.2, 20], "the cutter at the stones"),
    ("Level05", [("DumpTruck", [0, 0, 10], 35)], [7.5, 3.6, 3.5], [-0.5, 1.6, 10.5], "the dump truck on its way to the site"),
    ("Level06", [("Crane", [0, 0, 10], -25)], [-8, 4.5, 2.5], [0, 2.2, 11], "the crane at its work spot"),
    ("Level08", [("GripCrane", [0, 0, 10], 30)], [8, 4.2, 3.5], [0, 2.0, 11], "the grip crane by the road"),
    ("Level16", [("SandThrower", [1.5, 0, 10], -15), ("Loader", [-3.5, 0, 13], 35)],
     [6.5, 4, 1.5], [-0.5, 1.3, 11.5], "the sand thrower and the loader"),
    ("Level19", [("ConcreteMachine", [-1, 0, 12], 0), ("Roller", [3, 0, 8], 0)],
     [-7.5, 4, 2.5], [1, 1.3, 10], "the paver and the roller on the road"),
]


def look(eye, target):
    """Euler angles (pitch down, yaw) of a camera at `eye` looking at `target`."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def main():
    for k, (site, machines, eye, target, caption) in enumerate(SHOTS):
        objects = [
            {"name": "Sun", "transform": {"rotation": [50, -30, 0]},
             "components": [{"type": "Light", "fields": {"intensity": 1.1, "shadowDistance": 70}}]},
            {"name": "Sky", "components": [{"type": "RenderSettings", "fields": {
                "skyColor": "#5b95d6", "horizonColor": "#d3e2ee", "fog": True, "fogStart": 90,
                "fogEnd": 260}}]},
            {"name": "Main Camera", "tag": "MainCamera",
             "transform": {"position": eye, "rotation": look(eye, target)},
             "components": [{"type": "Camera", "fields": {"fieldOfView": 50}}]},
            # The level's own UI (its progress bar, its task buttons) stays out of the picture.
            {"prefab": "prefabs/construction/levels/%s.json" % site,
             "overrides": [{"object": "LevelUI", "active": False}]},
        ] + [{"prefab": "prefabs/machines/%s.json" % name,
              "transform": {"position": at, "rotation": [0, yaw, 0]}} for name, at, yaw in machines]
        text = "\n".join(
            ["// Puzzle picture %d: %s (construction site %s). Written by "
             "tools/puzzle/make_photos.py." % (k, caption, site), "{", '  "objects": [',
             ",\n".join("    " + json.dumps(o) for o in objects), "  ]", "}", ""])
        with open(os.path.join(HERE, "photos", "photo%d.json" % k), "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote tools/puzzle/photos/photo%d.json" % k)


if __name__ == "__main__":
    main()
