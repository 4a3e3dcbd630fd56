"""Level index 4, the backfill: on a building plot the digger drives to its work spot at the
head of two walled lanes, is held there under the plot camera until the handle button has
worked its arm, then pushes the ten small stones of rubble down the lanes into the foundation
pit. A stop bar across the lanes halts the machine at the pit's lip while its bucket, low
under the bar, still reaches over the edge.

    python3 tools/levels/level04_backfill.py

writes assets/prefabs/construction/levels/Level04.json."""

import random

from levelkit import (Level, barrier_rows, bay, box, camera, comp, ground_piece, level_ui, obj,
                      prefab, prop, start_marker, terrain, track, patch)

# The foundation pit: a hole in the ground, its floor 2.5 m down.
PIT_X = (-6, 6)
PIT_Z = (44, 52)
PIT_FLOOR = -2.5
# The two lanes toward it, walled with concrete barriers (centres of the walls on x).
LANES = (0, 3.4)
WALLS = (-1.6, 1.7, 5.0)
LANE_Z = (24, 42)
# The stop bar: the digger's chassis meets it 2.97 m behind its bucket's lip, so the bucket
# reaches 0.5 m past the pit's edge and the last stone tips in.
BAR_Z = 41.6
BAR_HEIGHT = 1.0  # its underside; the lowered bucket stands 0.9 m high
WORK_SPOT = [0, 0, 22]
GRASS = "#ffffff"
EARTH = "#d8c8b0"


def stones():
    """Five stones down the middle of each lane, in file: pushed face to face they stay in
    front of the bucket."""
    out = []
    for lane in LANES:
        for i in range(5):
            out.append(prefab("prefabs/construction/SmallStone.json",
                              [lane, 0, 28.5 + 1.5 * i], 6 if i % 2 else -6))
    return out



def stop_bar():
    x0, x1 = WALLS[0] - 0.3, WALLS[-1] + 0.3
    mid, width = (x0 + x1) / 2, x1 - x0
    posts = [obj("Post", pos=[x - mid, 0, 0], components=[
        box([0.25, 1.5, 0.25], [0, 0.75, 0], "#f2c230"),
        comp("BoxCollider", center=[0, 0.75, 0], size=[0.25, 1.5, 0.25])]) for x in WALLS]
    return obj("StopBar", pos=[mid, 0, BAR_Z], components=[
        box([width, 0.3, 0.2], [0, BAR_HEIGHT + 0.15, 0], "#ffffff",
            texture="textures/ground/hazard.png", textureScale=[width, 0.3]),
        comp("BoxCollider", center=[0, BAR_HEIGHT + 0.15, 0], size=[width, 0.3, 0.2])],
        children=posts)


def pit_walls():
    """The pit's sides faced with bare earth (the ground pieces' own sides show their grass)."""
    (x0, x1), (z0, z1) = PIT_X, PIT_Z
    h = -PIT_FLOOR
    faces = [([x1 - x0, h, 0.05], [(x0 + x1) / 2, -h / 2, z0 + 0.03]),
             ([x1 - x0, h, 0.05], [(x0 + x1) / 2, -h / 2, z1 - 0.03]),
             ([0.05, h, z1 - z0], [x0 + 0.03, -h / 2, (z0 + z1) / 2]),
             ([0.05, h, z1 - z0], [x1 - 0.03, -h / 2, (z0 + z1) / 2])]
    return obj("PitWalls", children=[
        obj("Face", pos=at, components=[
            box(size, [0, 0, 0], EARTH, texture="textures/ground/dirt.png",
                textureScale=[max(size[0], size[2]) / 4, h / 4], castShadows=False)])
        for size, at in faces])


def build():
    rng = random.Random(4)
    level = Level(4, "the digger pushes ten small stones into the foundation pit.",
                  "level04_backfill.py")
    level.note("The plot's ground, with the foundation pit left open; the pit's floor.")
    x0, x1, z0, z1 = -110, 110, -80, 140
    level.add(ground_piece("grass", GRASS, x0, x1, z0, PIT_Z[0]),
              ground_piece("grass", GRASS, x0, x1, PIT_Z[1], z1),
              ground_piece("grass", GRASS, x0, PIT_X[0], PIT_Z[0], PIT_Z[1]),
              ground_piece("grass", GRASS, PIT_X[1], x1, PIT_Z[0], PIT_Z[1]),
              ground_piece("dirt", EARTH, PIT_X[0], PIT_X[1], PIT_Z[0], PIT_Z[1], 1.0,
                           PIT_FLOOR))
    level.add(pit_walls())
    level.add(patch("Dirt", [0, 0, 24], [28, 32]),
              patch("Dirt", [0, 0, 60], [36, 16]),
              track([0, 0, -10], 0, 30))

    level.note("Where the digger starts, facing the plot.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [-8, 8.5, 13], [1.7, 0, 35]))

    level.note("The work spot at the head of the first lane: holds the digger for its handle.")
    level.add(obj("WorkSpot", id="workSpot", pos=WORK_SPOT, components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1.5, 0], size=[3, 3, 2]),
        comp("stonedriggertrigger", cam="@fixedCamera", parking="@parking")]))
    level.add(obj("Parking", id="parking", pos=WORK_SPOT, components=[
        box([3, 0.04, 5], [0, 0.03, 0], "#ffd21a", castShadows=False)]))

    level.note("The lanes, their stones and the stop bar at the pit's lip.")
    level.add(*barrier_rows(WALLS, *LANE_Z))
    level.add(obj("SmallStones", children=stones()))
    level.add(stop_bar())
    level.note("Counts the stones that fall into the pit.")
    level.add(obj("PitTrigger", pos=[0, PIT_FLOOR, (PIT_Z[0] + PIT_Z[1]) / 2], components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1, 0],
             size=[PIT_X[1] - PIT_X[0], 2, PIT_Z[1] - PIT_Z[0]]),
        comp("endTrigger")]))

    level.note("The ways the driving bot takes: to the spot, down each lane, into the second.")
    level.add(obj("RouteToSpot", children=[obj("Waypoint", pos=[0, 0, z]) for z in (8, 30)]))
    level.add(obj("LaneOne", children=[obj("Waypoint", pos=[0, 0, z]) for z in (30, 43)]))
    level.add(obj("LaneTwo", children=[
        obj("Waypoint", pos=p) for p in ([0.6, 0, 11], [2.6, 0, 15.5], [3.4, 0, 20], [3.4, 0, 27], [3.4, 0, 43])]))

    level.note("Round the pit: barriers on its sides and far edge, stripes at its lip.")
    for z in (45.5, 48.5, 51.5):
        level.add(prop("traffic/BarrierConcrete", [PIT_X[0] - 0.4, 0, z], 90),
                  prop("traffic/BarrierConcrete", [PIT_X[1] + 0.4, 0, z], 90))
    for x in (-4.5, -1.5, 1.5, 4.5):
        level.add(prop("traffic/BarrierConcrete", [x, 0, PIT_Z[1] + 0.4]))
    level.add(prop("traffic/BarrierPlastic", [-4.2, 0, 43.2]),
              prop("traffic/BarrierPlastic", [7.0, 0, 43.2]),
              prop("signs/SignWarning", [-3.2, 0, 23], 180),
              prop("signs/SignWarning", [6.3, 0, 40.5], 180))

    level.note("The building going up beyond the pit, its crane, the plot's yard by the start.")
    level.add(prop("buildings/BuildingFrame", [2, 0, 72], 180),
              prop("buildings/TowerCrane", [-20, 0, 66], 150),
              prop("buildings/SiteCabin", [-14, 0, 2], 90),
              prop("buildings/ToiletCabin", [-13, 0, -5], 90),
              prop("buildings/ContainerRed", [-15, 0, 11], 90),
              prop("buildings/Skip", [13, 0, 6], 90),
              prop("materials/PalletBricks", [-10, 0, 30]),
              prop("materials/PalletBricks", [-10, 0, 31.4]),
              prop("materials/PalletSacks", [-11.5, 0, 30.6]),
              prop("materials/PipeStack", [13, 0, 30], 90),
              prop("materials/TimberStack", [12, 0, 18], 90),
              prop("materials/PileDirt", [15, 0, 50], 30),
              prop("materials/PileDirt", [-16, 0, 48], 80),
              prop("materials/PileGravel", [-13, 0, 20]),
              prop("signs/SignSiteBoard", [-5.5, 0, -7], 200),
              prop("traffic/Cone", [-2.4, 0, 14]),
              prop("traffic/Cone", [2.4, 0, 14]),
              bay([0, 0, 0], [4, 8]))

    level.note("The plot's hoarding, and hills beyond it on every side.")
    for x in (-30, -18, -6, 6, 18, 30):
        level.add(prop("fences/FenceHoardingRun", [x, 0, 92]))
    for z in (-14, -2, 10, 22, 34, 46, 58, 70, 82):
        level.add(prop("fences/FenceHoardingRun", [-36, 0, z], 90),
                  prop("fences/FenceHoardingRun", [36, 0, z], -90))
    for x in (-24, -12, 12, 24):
        level.add(prop("fences/FenceHoardingRun", [x, 0, -20], 180))
    for i in range(14):
        side = -1 if i % 2 else 1
        level.add(prop("nature/TreeBroadleaf", [side * rng.uniform(39, 46), 0, -10 + 7 * i],
                       rng.uniform(0, 360)))
    for z in (-20, 20, 60, 100):
        level.add(terrain("HillEdge", [-50, 0, z], -90), terrain("HillEdge", [50, 0, z], 90))
    for x in (-30, 10, 50):
        level.add(terrain("HillEdge", [x - 10, 0, 100], 0),
                  terrain("HillEdge", [x - 10, 0, -30], 180))

    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
