"""Level index 16, the mud road: the access road to a new housing estate is a sand bed under 64
patches of mud after the rain (four across, sixteen along). The sand thrower crawls up it at
walking pace, its steering locked and its camera riding with it, and the sand it throws ahead
covers each patch.

    python3 tools/levels/level16_mud_road.py

writes assets/prefabs/construction/levels/Level16.json.

The spreader on the sand thrower sinks each patch it reaches to local height 449.5 (1.5 m
down), under the road's sand: the patches stand in a holder 450.92 m down, at local 451 (their
tops 8 cm over the sand)."""

import random

from levelkit import (Level, camera, comp, ground, level_ui, obj, patch, prop, start_marker,
                      terrain)
from worksite import grid, hill_ring, posts, sunk

FIRST_ROW = [0, 0, 10]
COLUMNS, ROWS = 4, 16
ACROSS, ALONG = 2.2, 3.0
HOLDER_DEPTH = 450.92
MUD = "#5b4532"


def mud_patch(at, col, row, rng):
    w, d = rng.uniform(2.0, 2.3), rng.uniform(2.7, 3.1)
    return obj("MudPatch", tag="sand", pos=at,
               rot=[0, rng.uniform(-12, 12), 0], components=[
                   comp("MeshRenderer", primitive="Sphere", size=[w, 0.32, d], offset=[0, -0.08, 0],
                        color=MUD, texture="textures/ground/dirt.png", textureScale=[0.6, 0.8],
                        castShadows=False),
                   comp("BoxCollider", isTrigger=True, center=[0, 0.3, 0], size=[1.6, 0.8, 2.0])])


def completion_bar_shown(ui):
    for child in ui["children"]:
        if child["name"] == "completionBar":
            child["active"] = True
    return ui


def build():
    rng = random.Random(16)
    level = Level(16, "the sand thrower crawls up the estate's access road and covers its 64 "
                      "patches of mud with sand.", "level16_mud_road.py")
    level.note("Fields round the estate; the road's sand bed, the verges' dirt.")
    level.add(ground("grass", centre=(0, 0, 40)))
    level.add(patch("Dirt", [0, 0, 34], [14, 74], color="#8c7a62"))
    bed = patch("Sand", [0, 0, 34], [10, 70], color="#d9c596")
    bed["overrides"][0]["fields"]["offset"] = [0, 0.035, 0]  # over the verges' dirt
    level.add(bed)

    level.note("Where the machine starts, lined up with the road; its camera rides behind it.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [0, 7.5, -11], [0, 0.5, 9], active=True))
    level.add(obj("CrawlStart", components=[comp("seventeenstart")]))

    level.note("The 64 patches of mud, in their holder (see the script).")
    level.add(sunk("MudPatches", HOLDER_DEPTH, grid(
        [0, 451, FIRST_ROW[2]], 0, COLUMNS, ROWS, ACROSS, ALONG,
        lambda at, c, r: mud_patch(at, c, r, rng))))

    level.note("The estate's gate at the road's head, the houses going up either side.")
    level.add(prop("traffic/BarrierPlastic", [-3, 0, 66]), prop("traffic/BarrierPlastic", [3, 0, 66]),
              prop("traffic/BarrierPlastic", [-1, 0, 66]), prop("traffic/BarrierPlastic", [1, 0, 66]),
              prop("signs/SignSiteBoard", [7.5, 0, 64], 200),
              prop("buildings/BuildingFrame", [-22, 0, 70], 180),
              prop("buildings/BuildingFrame", [22, 0, 76], 180),
              prop("buildings/TowerCrane", [0, 0, 96], 160),
              prop("buildings/BuildingFrame", [-24, 0, 34], 90),
              prop("buildings/SiteCabin", [14, 0, 8], -90),
              prop("buildings/ToiletCabin", [13, 0, 14], -90),
              prop("buildings/ContainerGreen", [15, 0, 22], 0),
              prop("materials/PalletBricks", [11, 0, 30], 10),
              prop("materials/PalletBricks", [12, 0, 31.5], 20),
              prop("materials/PalletSacks", [11.5, 0, 34]),
              prop("materials/PipeStack", [-12, 0, 14], 90),
              prop("materials/TimberStack", [-12, 0, 22], 90),
              prop("materials/PileSand", [-13, 0, 46]),
              prop("materials/PileGravel", [13, 0, 50], 30))
    level.note("Posts along the road's edges, fences between it and the fields.")
    level.add(*posts([0, 0, -6], 0, 70, step=8, half_width=6.2))
    for z in range(-6, 66, 12):
        level.add(prop("fences/FenceMeshRun", [-8.5, 0, z + 6], 90),
                  prop("fences/FenceMeshRun", [8.5, 0, z + 6], 90))
    for z in range(-10, 90, 8):
        for x in (-32, 32):
            level.add(prop("nature/TreeBroadleaf", [x + rng.uniform(-3, 3), 0, z],
                           rng.uniform(0, 360)))

    level.note("Edges: wooded hills round the fields.")
    level.add(*hill_ring(-40, 40, -22, 110))

    level.add(completion_bar_shown(level_ui()))
    return level


if __name__ == "__main__":
    build().write()
