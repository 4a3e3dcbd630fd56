"""Level index 5, the riverbank: the river has washed a hole out of its bank by the works road.
The opening flight follows the loaded dump truck up from the ford past the hole; the player
drives it along the works road to the tipping spot, where it is turned and backed up to the
hole under the bank camera, and the dump button tips its boulders in.

    python3 tools/levels/level05_riverbank.py

writes assets/prefabs/construction/levels/Level05.json."""

import random

from levelkit import (Level, along, bay, box, camera, comp, ground_piece, level_ui, obj,
                      prefab, prop, start_marker, terrain, track, tween, patch)

# The scour hole in the bank, its floor 1.5 m down; the river beyond the ground's edge.
HOLE_X = (-4, 4)
HOLE_Z = (60, 68)
HOLE_FLOOR = -1.5
BANK_Z = 72  # where the ground ends and the river bank falls away
FAR_BANK_Z = BANK_Z + 48
# The works road: from behind the start, a bend out to the right and back to the spot.
ROAD = [([0, 0, -12], 0, 26), (None, 30, 14), (None, 0, 8), (None, -30, 14), (None, 0, 4)]
SPOT = [0, 0, 47]           # the trigger the truck drives into
TIP_AT = [0, 0, 55]         # where it stands to tip, its tail to the hole
GRASS = "#ffffff"
EARTH = "#cbb89c"


def load_model():
    """The coming truck's boulders, laid as the real truck's load is (the scene's StonesLoad)."""
    return obj("Load", pos=[0, 1.65, -3.4], children=[
        obj("Heap", pos=[0, 0, 2.5], scale=[0.42, 0.45, 0.9],
            components=[comp("ModelRenderer", model="models/props/PileGravel.glb")]),
        obj("Boulder", pos=[-0.4, 0.3, 1.3], rot=30, scale=0.4,
            components=[comp("ModelRenderer", model="models/props/RockLarge.glb")]),
        obj("Boulders", pos=[-0.2, 0.4, 3.9], rot=200, scale=0.45,
            components=[comp("ModelRenderer", model="models/props/RockCluster.glb")])])


def road_pieces():
    pieces, at = [], None
    for start, yaw, length in ROAD:
        at = start if start else at
        pieces.append((at, yaw, length))
        at = along(at, yaw, length)
    return pieces


def build():
    rng = random.Random(5)
    level = Level(5, "the dump truck tips its boulders into the hole the river washed out.",
                  "level05_riverbank.py")
    level.note("The bank's ground, with the scour hole left open; the hole's floor; the river.")
    x0, x1, z0 = -110, 110, -80
    level.add(ground_piece("grass", GRASS, x0, x1, z0, HOLE_Z[0]),
              ground_piece("grass", GRASS, x0, x1, HOLE_Z[1], BANK_Z),
              ground_piece("grass", GRASS, x0, HOLE_X[0], HOLE_Z[0], HOLE_Z[1]),
              ground_piece("grass", GRASS, HOLE_X[1], x1, HOLE_Z[0], HOLE_Z[1]),
              ground_piece("dirt", EARTH, HOLE_X[0], HOLE_X[1], HOLE_Z[0], HOLE_Z[1], 1.0,
                           HOLE_FLOOR),
              ground_piece("grass", GRASS, x0, x1, FAR_BANK_Z, FAR_BANK_Z + 60))
    for x in (-60, -20, 20, 60):
        level.add(terrain("RiverBank", [x, 0, BANK_Z], 0),
                  terrain("RiverBank", [x, 0, FAR_BANK_Z], 180))
    level.add(obj("HoleFaces", children=[
        obj("Face", pos=at, components=[
            box(size, [0, 0, 0], EARTH, texture="textures/ground/dirt.png",
                textureScale=[max(size[0], size[2]) / 4, 0.4], castShadows=False)])
        for size, at in (([8, 1.5, 0.05], [0, -0.75, HOLE_Z[0] + 0.03]),
                         ([8, 1.5, 0.05], [0, -0.75, HOLE_Z[1] - 0.03]),
                         ([0.05, 1.5, 8], [HOLE_X[0] + 0.03, -0.75, 64]),
                         ([0.05, 1.5, 8], [HOLE_X[1] - 0.03, -0.75, 64]))]))
    level.note("The steel plates over the hole; the dump-truck levels' start lifts them off "
               "(gamemanager.holemidcollider).")
    level.add(obj("HoleCover", id="holeCover", pos=[0, 0, 64], components=[
        box([8.4, 0.06, 8.4], [0, 0.03, 0], "#6b7078"),
        comp("BoxCollider", center=[0, 0.03, 0], size=[8.4, 0.06, 8.4])]))

    level.note("The works road, a patch of gravel at the tipping spot.")
    for at, yaw, length in road_pieces():
        level.add(track(at, yaw, length))
    level.add(patch("Gravel", [0, 0, 55], [12, 12]))

    level.note("Where the truck starts; the bank camera that watches it tip.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [10, 5.5, 47], [0, 0.5, 61]))

    level.note("The tipping spot: the truck is caught here, turned and backed up to the hole.")
    level.add(obj("TipSpot", id="tipSpot", pos=SPOT, components=[
        comp("BoxCollider", isTrigger=True, center=[0, 2, 0], size=[4, 4, 3]),
        comp("dumbtrigger", dumbtruckPosition="@tipPosition",
             parking="@parking")]))
    level.add(obj("TipPosition", id="tipPosition", pos=TIP_AT, rot=180))
    level.add(obj("Parking", id="parking", pos=[0, 0, 50], components=[
        box([3.6, 0.04, 8], [0, 0.03, 0], "#ffd21a", castShadows=False)]))
    level.add(obj("DumpBar", components=[comp("cutscenecompletionbar")]))

    level.note("The way the driving bot takes, along the works road into the spot.")
    points = [along(at, yaw, length) for at, yaw, length in road_pieces()]
    level.add(obj("Route", children=[obj("Waypoint", pos=p) for p in points[:-1] + [SPOT]]))

    level.note("The opening flight: from over the river past the hole and down the road to the "
               "truck as it comes up from the ford.")
    level.add(obj("OpeningCutscene", id="openingCutscene", active=False, children=[
        camera("FlightCamera", None, [26, 16, 96], [0, -1, 64], depth=2, active=True,
               components=[tween("move", [9, 4.5, -10], 10, "inOutSine"),
                           tween("rotate", [12, 200, 0], 10, "inOutSine")]),
        obj("ComingTruck", pos=[0, 0, -34], components=[
            tween("move", [0, 0, 0], 9.5, "outSine")], children=[
            obj("Model", components=[comp("ModelRenderer",
                                          model="models/machines/DumpTruck.glb")]),
            load_model()])]))

    level.note("The site: rip-rap stockpiles, the works cabin, the bank's fence and trees.")
    for i, (x, z) in enumerate(((-12, 18), (-15, 26), (13, 34), (-13, 44), (14, 60))):
        level.add(prop("nature/RockCluster" if i % 2 else "nature/RockLarge", [x, 0, z],
                       rng.uniform(0, 360)))
    level.add(prop("buildings/SiteCabin", [-14, 0, 0], 90),
              prop("buildings/ContainerGreen", [-15, 0, 8], 90),
              prop("buildings/ToiletCabin", [-12, 0, -7], 90),
              prop("materials/PileGravel", [15, 0, 10]),
              prop("materials/PipeStack", [15, 0, 20], 90),
              prop("signs/SignSiteBoard", [-5.5, 0, -7], 200),
              prop("signs/SignWarning", [-3.4, 0, 50], 180),
              prop("traffic/BarrierBoard", [-5.5, 0, 61], 90),
              prop("traffic/BarrierBoard", [5.5, 0, 61], -90),
              prop("traffic/Cone", [-4.6, 0, 58]),
              prop("traffic/Cone", [4.6, 0, 58]),
              bay([0, 0, 0], [4, 9]))
    level.note("The bank: a fence along it either side of the hole, boulders already set.")
    for x in (-42, -30, -18, -6.8, 18, 30, 42):
        if x == -6.8:
            level.add(prop("fences/FenceMesh", [-6.5, 0, BANK_Z - 1.5]),
                      prop("fences/FenceMesh", [6.5, 0, BANK_Z - 1.5]))
            continue
        level.add(prop("fences/FenceMeshRun", [x, 0, BANK_Z - 1.5]))
    for x in (-12, -9.5, 9, 11.5, 14):
        level.add(prop("nature/RockSmall", [x, 0, BANK_Z + 3], rng.uniform(0, 360)))
    for x in (-50, -38, -26, 24, 36, 48):
        level.add(prop("nature/TreeBroadleaf", [x + rng.uniform(-2, 2), 0, BANK_Z - 6],
                       rng.uniform(0, 360)))
    for x in (-40, -20, 0, 20, 40):
        level.add(prop("nature/TreeBroadleaf", [x + rng.uniform(-3, 3), 0, FAR_BANK_Z + 6],
                       rng.uniform(0, 360)))
    for i in range(8):
        level.add(prop("nature/Bush", [rng.uniform(-40, 40), 0, BANK_Z - 3 - rng.uniform(0, 2)],
                       rng.uniform(0, 360)))

    level.note("Edges: hills on both sides down into the river and behind the start; the river "
               "closes the far end (an unseen wall along its deepest line keeps machines on "
               "the near side).")
    for z in (-40, 0, 40, 80):
        level.add(terrain("HillEdge", [-46, 0, z], -90), terrain("HillEdge", [46, 0, z], 90))
    river_middle = (BANK_Z + FAR_BANK_Z) / 2
    level.add(obj("RiverWall", pos=[0, 0, river_middle], components=[
        comp("BoxCollider", center=[0, 10, 0], size=[220, 40, 2])]))
    for x in (-40, 0, 40):
        level.add(terrain("HillEdge", [x, 0, -42], 180))

    level.add(level_ui(bar_active=True))
    return level


if __name__ == "__main__":
    build().write()
