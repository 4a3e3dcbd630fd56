"""Renders a contact sheet of the prop models (Workbench, no display needed), to look at them
without starting the game:

    blender -b --python-exit-code 1 -P tools/models/props/preview.py -- OUT.png [NAME ...]

Each model is seen from its front left (game +z and -x), above; a 1 m grid lies under it.
Colours are shown unconverted, as the game shades them.
"""

import math
import os
import sys

import bpy
import numpy as np
from mathutils import Vector

# Blender 3.4's glTF importer still names numpy.bool, which numpy 1.24 (Debian 12) dropped.
if not hasattr(np, "bool"):
    np.bool = bool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "sites"))

import catalogue  # noqa: E402
MODELS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "models", "props"))
CELL = 200
COLUMNS = 7


def render_one(path, out):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=path)
    objs = [o for o in bpy.context.scene.objects if o.type == "MESH"]
    lo = Vector((1e9, 1e9, 1e9))
    hi = -lo
    for o in objs:
        for corner in o.bound_box:
            w = o.matrix_world @ Vector(corner)
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
    centre = (lo + hi) / 2
    radius = max((hi - lo).length / 2, 0.3)
    bpy.ops.mesh.primitive_grid_add(x_subdivisions=int(radius * 4) + 2,
                                    y_subdivisions=int(radius * 4) + 2, size=radius * 4)
    grid = bpy.context.active_object
    grid.display_type = "WIRE"
    cam_data = bpy.data.cameras.new("cam")
    cam_data.lens = 50
    cam = bpy.data.objects.new("cam", cam_data)
    bpy.context.scene.collection.objects.link(cam)
    # Game +z is Blender -y and game -x Blender +x: look from the front left, above.
    direction = Vector((1.0, -1.3, 0.8)).normalized()
    cam.location = centre + direction * radius * 3.2
    cam.rotation_euler = (-direction).to_track_quat("-Z", "Y").to_euler()
    scene = bpy.context.scene
    scene.camera = cam
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.light = "STUDIO"
    scene.display.shading.color_type = "VERTEX"
    scene.display.shading.show_shadows = True
    scene.view_settings.view_transform = "Raw"  # colours as the game shows them
    scene.render.resolution_x = CELL
    scene.render.resolution_y = CELL
    scene.render.filepath = out
    scene.render.image_settings.file_format = "PNG"
    bpy.ops.render.render(write_still=True)


def main(argv):
    out = argv[0]
    # Flat pieces of road say little from the side: by default only what stands up is shown.
    names = argv[1:] or sorted(n for n, entry in catalogue.PROPS.items() if entry[0] != "ground")
    tiles = []
    for name in names:
        tile = "/tmp/gw_preview_%s.png" % name
        render_one(os.path.join(MODELS, name + ".glb"), tile)
        img = bpy.data.images.load(tile)
        px = np.array(img.pixels[:], dtype=np.float32).reshape(CELL, CELL, 4)
        tiles.append(px)
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    sheet = np.zeros((rows * CELL, COLUMNS * CELL, 4), dtype=np.float32)
    sheet[..., 3] = 1.0
    for i, px in enumerate(tiles):
        r, c = rows - 1 - i // COLUMNS, i % COLUMNS   # Blender images start at the bottom row
        sheet[r * CELL:(r + 1) * CELL, c * CELL:(c + 1) * CELL] = px
    img = bpy.data.images.new("sheet", COLUMNS * CELL, rows * CELL)
    img.pixels = sheet.ravel()
    img.filepath_raw = out
    img.file_format = "PNG"
    img.save()
    print("preview: wrote", out, "with", ", ".join(names))


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
