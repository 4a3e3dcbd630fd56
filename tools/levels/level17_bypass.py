"""Level index 17, the bypass's sand bed: the loader drives from the road crew's yard to the
depot where the road roller is parked and the player swaps to the roller; the new road loops
round a copse on a bed of sand dumped in 64 heaps (two across, 32 along), and the roller runs
along it pressing every heap flat.

    python3 tools/levels/level17_bypass.py

writes assets/prefabs/construction/levels/Level17.json.

The roller presses a heap to local height 451.34 with its height scaled to 0.01: the heaps
stand in a holder 451.28 m down at local 451.28, so a pressed heap lies 6 cm over the ground,
over the track the road's bed is drawn with."""

import random

from levelkit import (Level, camera, comp, ground, level_ui, obj, patch, prop, renderer,
                      start_marker, terrain, track)
from worksite import along_path, arrow, hill_ring, model, route, sunk, trigger_box

SWAP = [12, 0, 15]          # the loader's stop by the parked roller
ROLLER = [16, 0, 22]        # the parked roller, facing up the new road
ROAD = [16, 0, 28]          # the new road's start, heading +z
RADIUS = 15.28              # its turn round the copse, the dirt track's curve
PIECES = [("straight", 32), ("turn", RADIUS, -90), ("turn", RADIUS, -90), ("straight", 32)]
ROWS, ACROSS = 32, 1.5
HOLDER_DEPTH = 451.28
SAND = "#dcc48e"


def heap(at, heading, rng):
    """A heap of sand the roller presses flat."""
    w, h, d = rng.uniform(1.3, 1.5), rng.uniform(1.0, 1.2), rng.uniform(1.6, 1.9)
    return obj("SandHeap", tag="sand", pos=[at[0], 451.28, at[2]],
               rot=[0, heading + rng.uniform(-15, 15), 0], components=[
                   comp("MeshRenderer", primitive="Sphere", size=[w, h, d], offset=[0, h * 0.3, 0],
                        color=SAND, texture="textures/ground/sand.png", textureScale=[1, 1]),
                   comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[1.1, 0.8, 1.3])])


def heaps(rng):
    length = sum(p[1] if p[0] == "straight" else abs(p[2]) / 180.0 * 3.14159265 * p[1]
                 for p in PIECES)
    step = (length - 3.0) / (ROWS - 1)
    out = []
    for at, h in along_path(ROAD, 0, PIECES, [1.5 + step * i for i in range(ROWS)]):
        for side in (-ACROSS / 2, ACROSS / 2):
            out.append(heap(along_side(at, h, side), h, rng))
    return out


def along_side(at, heading, side):
    import math
    r = math.radians(heading)
    return [at[0] + math.cos(r) * side, 0, at[2] - math.sin(r) * side]


def build():
    rng = random.Random(17)
    level = Level(17, "the loader swaps to the roller at the depot, and the roller presses the "
                      "bypass's 64 heaps of sand flat.", "level17_bypass.py")
    level.note("Fields and a copse; the road crew's yard by the start.")
    level.add(ground("grass", centre=(0, 0, 40)))
    level.add(patch("Gravel", [8, 0, 12], [30, 26], color="#d0c8b8"))

    level.note("Where the loader starts; the camera that rides with the roller once it has it.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [16, 6.5, 12], [16, 0.5, 30]))

    level.note("The swap at the depot: the parked roller goes (with the bay), the player's "
               "roller stands in its place.")
    level.add(obj("RollerStart", components=[comp("eghteenstart", roller="@parkedRoller")]))
    level.add(obj("SwapSpot", pos=SWAP, components=[
        trigger_box([0, 1.5, 0], [3, 3, 3]),
        comp("loadertrigger", parking="@parking", newPosition="@rollerPlace",
             newroad="@rollOut")]))
    level.add(obj("Parking", id="parking", children=[
        prop("ground/MarkingBay", SWAP, 90, overrides=[renderer(size=[4, 0, 6])]),
        arrow("ToRoller", SWAP, lift=2.5),
        model("ParkedRoller", "models/machines/Roller.glb", ROLLER, 0, id="parkedRoller",
              active=False, collider=([0, 1.5, -0.6], [2, 2.4, 4.4]))]))
    level.add(obj("RollerPlace", id="rollerPlace", pos=ROLLER))
    level.note("Shown by the swap: the arrow up the new road.")
    level.add(obj("RollOut", id="rollOut", active=False, children=[
        arrow("ToRoad", [16, 0, 34], lift=2.5)]))

    level.note("The new road's bed round the copse, and its 64 heaps (see the holder above).")
    level.add(track(ROAD, 0, 32), track([-14.56, 0, 60], 180, 32))
    level.add(prop("ground/TrackCurveLeft", [16, 0, 60]),
              prop("ground/TrackCurveLeft", [0.72, 0, 75.28], -90))
    level.add(sunk("SandHeaps", HOLDER_DEPTH, heaps(rng)))
    points = [p for p, _ in along_path(ROAD, 0, PIECES, [d for d in range(0, 125, 8)])]
    level.add(route("RouteToRoller", [[0, 0, 6], [6, 0, 13], SWAP]))
    level.add(route("RouteRoll", [[16, 0, 24]] + points[1:] + [[-14.56, 0, 24]]))

    level.note("The copse inside the loop, the fields' hedges and trees outside it.")
    for _ in range(16):
        at = [rng.uniform(-6, 7), 0, rng.uniform(34, 66)]
        kind = "nature/TreeBroadleaf" if rng.random() < 0.6 else "nature/TreeConifer"
        level.add(prop(kind, at, rng.uniform(0, 360)))
    for _ in range(8):
        level.add(prop("nature/Bush", [rng.uniform(-7, 8), 0, rng.uniform(30, 70)],
                       rng.uniform(0, 360)))

    level.note("The yard and the depot: cabin, stores, the loader's gravel, the roller's bay.")
    level.add(prop("buildings/SiteCabin", [-8, 0, 4], 90),
              prop("buildings/ToiletCabin", [-7, 0, 11], 90),
              prop("buildings/ContainerBlue", [-9, 0, 18], 90),
              prop("materials/PileGravel", [5, 0, 22]),
              prop("materials/PileSand", [24, 0, 10], 30),
              prop("materials/PileSand", [24, 0, 18], 80),
              prop("materials/PalletSacks", [22, 0, 2]),
              prop("materials/Barrel", [21, 0, 5]),
              prop("signs/SignSiteBoard", [6, 0, -6], 200),
              prop("signs/SignWarning", [20, 0, 30], 180),
              prop("traffic/Cone", [13.5, 0, 28]), prop("traffic/Cone", [18.5, 0, 28]),
              prop("traffic/BarrierPlastic", [-12.6, 0, 27]),
              prop("traffic/BarrierPlastic", [-16.6, 0, 27]),
              prop("buildings/TowerCrane", [40, 0, 70], -120),
              prop("buildings/BuildingFrame", [42, 0, 40], -90))

    level.note("Edges: wooded hills round the fields.")
    level.add(*hill_ring(-40, 56, -20, 100))
    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
