"""Level index 1, the snow road: the digger waits at the grit depot with its arm down until
the handle button readies it, then ploughs 25 lumps of snow off a forest road that bends to
the right and on; the cleared road is shown as the grit truck comes up it.

    python3 tools/levels/level01_snow_road.py

writes assets/prefabs/construction/levels/Level01.json."""

import random

from levelkit import (Level, along, bay, box, camera, comp, ground, level_ui, obj, prefab, prop,
                      road, start_marker, terrain, tween)

# The road: straight pieces, bending 20 degrees to the right and back in steps of 10 degrees
# (short pieces between), so the joints stay narrow.
A = ([0, 0, -10], 0, 58)
A2 = ([0, 0, 48], 10, 6)
B = (along(A2[0], A2[1], A2[2]), 20, 32)
B2 = (along(B[0], B[1], B[2]), 10, 6)
C = (along(B2[0], B2[1], B2[2]), 0, 44)
# The snow plough's lumps lie under one row whose origin is this far down: the plough tweens
# a lump to local height 58, which puts it 1.2 m under the road.
ROW_DEPTH = -59.2
# Lumps by (piece, distance along it, metres right of the centre line).
OFFSETS = [0, -1.1, 1.0, 0.4, -0.6, 1.2, -1.2, 0.2, 0.8]
LUMPS = ([(A, 8 + 4.5 * i, OFFSETS[i]) for i in range(9)] +
         [(B, 1 + 4.5 * i, OFFSETS[(i + 3) % 9]) for i in range(8)] +
         [(C, 1 + 4.5 * i, OFFSETS[(i + 5) % 9]) for i in range(8)])
SNOW = "#c4ccd6"
SNOWY_ROAD = "#c9d2dc"


def piece_start(p):
    return p[0] if p is not A else [0, 0, 0]


def lump_at(p, d, side):
    return along(piece_start(p), p[1], d, side)


def trees(level, rng):
    """Firs along both sides of each piece, set back from the road, a few metres apart."""
    for start, yaw, length in (A, A2, B, B2, C):
        d = 4.0
        while d < length:
            for side in (-1, 1):
                back = rng.uniform(8, 13)
                at = along(start, yaw, d + rng.uniform(-1.5, 1.5), side * back)
                if start is A and d < 16 and side < 0:
                    continue  # the depot stands here
                level.add(prop("nature/TreeConifer", at, rng.uniform(0, 360)))
            d += rng.uniform(8, 11)


def build():
    rng = random.Random(1)
    level = Level(1, "the digger ploughs 25 lumps of snow off the forest road.",
                  "level01_snow_road.py")
    level.note("Snow on the ground; the road from the depot through the forest.")
    level.add(ground("snow", SNOW, (0, 0, 45)))
    # The short pieces lie a hair above their neighbours, so the overlaps never flicker.
    for piece, lift in ((A, 0), (A2, 0.005), (B, 0), (B2, 0.005), (C, 0)):
        laid = road(piece[0], piece[1], piece[2], SNOWY_ROAD)
        laid["overrides"][0]["fields"]["offset"] = [0, 0.04 + lift, piece[2] / 2]
        level.add(laid)

    level.note("Where the digger starts, facing the road; the depot's camera shows it waiting.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [-6.5, 3.2, 9], [0, 1.2, 1.5]))
    level.add(obj("DepotStart", components=[comp("driggerbtntrigger", cam="@fixedCamera")]))
    level.note("Puts the plough on the digger's bucket for this level (the scene names it).")
    level.add(obj("PloughOn", components=[comp("activeenviormnet")]))

    level.note("The 25 lumps of snow, under their row (see ROW_DEPTH in the script).")
    lumps = [prefab("prefabs/construction/SnowLump.json",
                    [at[0], -ROW_DEPTH, at[2]], rng.uniform(0, 360))
             for at in (lump_at(*l) for l in LUMPS)]
    level.add(obj("SnowLumps", pos=[0, ROW_DEPTH, 0], children=lumps))
    level.note("The plough's throw: a piece of snow left at the roadside for each lump.")
    level.add(obj("Templates", active=False, children=[
        obj("SnowPiece", id="snowPiece", children=[
            obj("Model", scale=[0.3, 0.42, 0.3],
                components=[comp("ModelRenderer", model="models/props/PileSnow.glb")])])]))

    level.note("The way the driving bot takes: through every lump, then on up the road.")
    points = [lump_at(*l) for l in LUMPS] + [along(C[0], 0, 40)]
    level.add(obj("Route", children=[
        obj("Waypoint", pos=[p[0], 0, p[2]]) for p in points]))

    level.note("The end: the camera rises back over the cleared road as the grit truck comes up.")
    end_from, end_to = [19, 4.5, 137], [6, 18, 74]
    level.add(camera("EndCamera", "endCamera", end_from, [13, 1, 121], depth=2, components=[
        tween("move", end_to, 13, "inOutSine"),
        tween("rotate", [26, 200, 0], 13, "inOutSine")]))
    level.add(obj("EndCutscene", id="endCutscene", active=False, children=[
        obj("GritTruck", pos=[0, 0, -8], components=[
            tween("move", [0, 0, 44], 12, "inOutSine")], children=[
            obj("Model", components=[comp("ModelRenderer", model="models/machines/Truck.glb")])])]))

    level.note("The depot by the start: cabin, grit heaps, the site board.")
    level.add(prop("buildings/SiteCabin", [-13, 0, 2], 90),
              prop("buildings/ContainerBlue", [-14, 0, 10], 90),
              prop("materials/PileGravel", [11, 0, -3]),
              prop("materials/PileGravel", [14, 0, 3], 40),
              prop("buildings/Skip", [10, 0, 9], 90),
              prop("materials/Barrel", [-9.5, 0, 7]),
              prop("materials/Barrel", [-9.8, 0, 7.8]),
              prop("signs/SignSiteBoard", [-6, 0, -9], 200),
              prop("signs/StreetLamp", [-5, 0, -5], 90),
              prop("signs/StreetLamp", [5, 0, -6], -90),
              bay([0, 0.001, 0], [4, 8]))

    level.note("The route: delineator posts on both edges, chevrons at the bend, snow banks.")
    for start, yaw, length in (A, A2, B, B2, C):
        d = 2.0
        while d < length:
            for side in (-4.6, 4.6):
                level.add(prop("traffic/RoadPost", along(start, yaw, d, side), yaw))
            d += 12
    level.add(prop("signs/SignChevronRight", along(A2[0], 0, -2, -5.5), 180),
              prop("signs/SignChevronRight", along(B[0], B[1], 8, -5.5), 180 + B[1]),
              prop("signs/SignChevronRight", along(B[0], B[1], 20, -5.5), 180 + B[1]),
              prop("signs/SignWarning", along(A[0], 0, 24, 5.4), 180))
    for start, yaw, length in (A, B, C):
        for d in range(10, int(length), 17):
            level.add(prop("materials/PileSnow", along(start, yaw, d, -7.5), rng.uniform(0, 90),
                           scale=[0.7, 0.6, 0.7]))

    level.note("The forest on both sides.")
    trees(level, rng)

    level.note("Edges: snowy hills on three sides and behind the start.")
    for z in (-5, 35, 75, 115, 155):
        level.add(terrain("HillEdge", [-36, 0, z], -90, "snow", SNOW),
                  terrain("HillEdge", [52, 0, z], 90, "snow", SNOW))
    for x in (-16, 24, 64):
        level.add(terrain("HillEdge", [x, 0, 150], 0, "snow", SNOW),
                  terrain("HillEdge", [x, 0, -24], 180, "snow", SNOW))

    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
