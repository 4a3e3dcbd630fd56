"""Level index 15, the sand run: the sand thrower leaves the sand pit's yard, is filled under the
pit's hopper (held there while the sand pours), then takes the track out of the pit and the
road to the road works at its end.

    python3 tools/levels/level15_sand_run.py

writes assets/prefabs/construction/levels/Level15.json."""

import random

from levelkit import (Level, bay, box, camera, comp, ground, level_ui, obj, patch, prop,
                      renderer, road, start_marker, track, terrain)
from worksite import arc, arrow, hill_ring, model, posts, route, trigger_box

HOPPER = [0, 0, 26]      # the bay under the hopper
FILLED = [0, 0, 38]      # where the filled machine is put, facing the way out
TRACK_END = [0, 0, 50]   # the track curves right here onto the road
ROAD = [15.28, 0, 65.28]  # the road's start, heading +x
WORKS = [64, 0, 65.28]   # the end of the road: the works that wait for the sand
SAND = "#e2cf9c"


def hopper():
    """The pit's loading hopper: a bin on four legs over the bay, its chute above the
    machine's body. Only the legs collide; the machine drives between them."""
    x, _, z = HOPPER
    legs = [obj("Leg", pos=[x + sx * 2.4, 0, z + sz * 2.2], components=[
        box([0.35, 7.4, 0.35], [0, 3.7, 0], "#d2a21c"),
        comp("BoxCollider", center=[0, 3.7, 0], size=[0.35, 7.4, 0.35])])
        for sx in (-1, 1) for sz in (-1, 1)]
    return obj("Hopper", children=legs + [
        obj("Bin", pos=[x, 0, z], components=[
            box([5.2, 2.4, 4.8], [0, 7.2, 0], "#c9c2b4"),
            box([2.4, 1.2, 2.0], [0, 5.5, 0], "#8f8a80"),
            box([5.6, 0.3, 5.2], [0, 8.5, 0], "#d2a21c")]),
        obj("Ladder", pos=[x + 2.7, 0, z - 2.2], components=[
            box([0.5, 8.4, 0.08], [0, 4.2, 0], "#5a5a5a", castShadows=False)]),
        obj("Conveyor", pos=[x - 8.8, 4.5, z + 1], rot=[0, 0, 29.4], components=[
            box([14.2, 0.4, 1.0], [0, 0, 0], "#5d6066")]),
        obj("ConveyorLeg", pos=[x - 8.8, 0, z + 1], components=[
            box([0.3, 4.4, 0.3], [0, 2.2, 0], "#5d6066")]),
        prop("materials/PileSand", [x - 15, 0, z + 1], 20, scale=[1.6, 1.6, 1.6])])


def build():
    rng = random.Random(15)
    level = Level(15, "the sand thrower is filled under the pit's hopper and takes the sand "
                      "to the end of the road.", "level15_sand_run.py")
    level.note("Grass beyond the pit; the pit's sand floor round the start and the hopper.")
    level.add(ground("grass", centre=(30, 0, 35)))
    level.add(patch("Sand", [0, 0, 14], [44, 64], color=SAND))

    level.note("Where the machine starts, facing the hopper; the camera on the filling bay.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [10.5, 5.2, 26], [0, 2.4, 26]))

    level.note("The filling bay: caught under the hopper, filled for 5 s, put on the way out.")
    level.add(obj("FillSpot", pos=[HOPPER[0], -1, HOPPER[2]], components=[
        trigger_box([0, 3, 0], [3, 3, 2]),
        comp("sandtrigger", sandParticles="@sandFall", sandDirection="@toHopper",
             spotDirection="@toWorks", parking="@parking", newPosition="@filled")]))
    level.add(obj("SandFall", id="sandFall", pos=[0, 5, 26.2], rot=[180, 0, 0], components=[
        comp("ParticleSystem", duration=5, looping=True, playOnAwake=False, startLifetime=1.1,
             rateOverTime=220, startSpeed=2.5, startSize=0.5, gravityModifier=1,
             coneAngle=14, startColor=[0.86, 0.74, 0.5, 1])]))
    level.add(obj("Filled", id="filled", pos=FILLED))
    level.add(prop("ground/MarkingBay", HOPPER, id="parking", name="Parking",
                   overrides=[renderer(size=[4, 0, 8])]))
    level.add(arrow("ToHopper", [0, 0, 21.5], id="toHopper", lift=2.5))
    level.add(hopper())

    level.note("After the filling: the arrow to the road works and the spot that ends the run.")
    level.add(obj("ToWorks", id="toWorks", active=False, children=[
        arrow("Arrow", WORKS, lift=2.5),
        bay(WORKS, [6, 8], 90),
        obj("WorksSpot", pos=WORKS, components=[
            trigger_box([0, 2, 0], [3, 4, 8]), comp("sixteenfinishtrigger")])]))

    level.note("The driving bot's ways: to the hopper, then from the filled spot to the works.")
    level.add(route("RouteToHopper", [[0, 0, 12], HOPPER]))
    level.add(route("RouteToWorks", [TRACK_END] + arc(TRACK_END, 0, 15.28, 90, 4) +
                    [[30, 0, 65.28], [48, 0, 65.28], WORKS]))

    level.note("The way: the pit's track, its curve onto the road, the road to the works.")
    level.add(track([0, 0, -12], 0, 62))
    level.add(prop("ground/TrackCurveRight", TRACK_END))
    level.add(road(ROAD, 90, 64))
    level.add(*posts([0, 0, -12], 0, 60, step=12, half_width=3.8, first=26))
    level.add(*posts(ROAD, 90, 44, step=10))
    level.add(prop("signs/SignChevronRight", [-4.5, 0, 55], 180),
              prop("signs/SignChevronRight", [1.5, 0, 64], 225),
              prop("signs/SignWarning", [40, 0, 60.2], -90),
              prop("signs/StreetLamp", [24, 0, 60.4], 0),
              prop("signs/StreetLamp", [44, 0, 60.4], 0))

    level.note("The road works at the end: boards across, cones, the roller that waits, a cabin.")
    level.add(patch("Gravel", [80, 0, 65.28], [16, 12]))
    for z in (-3, 0, 3):
        level.add(prop("traffic/BarrierBoard", [72.5, 0, 65.28 + z], 90))
    for x in (56, 60):
        level.add(prop("traffic/Cone", [x, 0, 61.8]), prop("traffic/Cone", [x, 0, 68.8]))
    level.add(model("ParkedRoller", "models/machines/Roller.glb", [80, 0, 61], 90,
                    collider=([0, 1.5, -0.6], [2, 2.4, 4.4])),
              prop("buildings/SiteCabin", [80, 0, 74.5], 180),
              prop("buildings/ToiletCabin", [86, 0, 73], 180),
              prop("materials/PileGravel", [84, 0, 58], 30),
              prop("signs/SignSiteBoard", [68, 0, 73], 200))

    level.note("The pit's yard by the start: cabin, containers, stockpiles, the pit's loader.")
    level.add(prop("buildings/SiteCabin", [-12, 0, -2], 90),
              prop("buildings/ContainerBlue", [-13, 0, 7], 90),
              prop("buildings/ToiletCabin", [-10, 0, -8], 90),
              prop("materials/Barrel", [-9, 0, 5]),
              prop("materials/Barrel", [-9.4, 0, 5.7]),
              prop("materials/PalletSacks", [-9, 0, 10], 20),
              prop("signs/SignSiteBoard", [5.5, 0, -8], 160),
              prop("materials/PileSand", [12, 0, 8], 40, scale=[1.4, 1.3, 1.4]),
              prop("materials/PileSand", [14, 0, 18], 10),
              prop("materials/PileSand", [-12, 0, 36], 70, scale=[1.3, 1.2, 1.3]),
              prop("materials/PileGravel", [13, 0, 32]),
              model("PitLoader", "models/machines/Loader.glb", [9, 0, 24], -120,
                    collider=([0, 1.5, 0], [2.4, 3, 6])),
              prop("traffic/BarrierConcrete", [4.6, 0, 44], 90),
              prop("traffic/BarrierConcrete", [-4.6, 0, 44], 90))

    level.note("Trees along the road and round the pit's rim.")
    for x in range(24, 70, 9):
        for side in (-1, 1):
            at = [x + rng.uniform(-2, 2), 0, 65.28 + side * rng.uniform(9, 13)]
            kind = "nature/TreeBroadleaf" if rng.random() < 0.6 else "nature/TreeConifer"
            level.add(prop(kind, at, rng.uniform(0, 360)))
    for z in range(52, 84, 8):
        level.add(prop("nature/TreeConifer", [-12 + rng.uniform(-2, 2), 0, z], rng.uniform(0, 360)))
    for x in range(24, 60, 10):
        level.add(prop("nature/Bush", [x + rng.uniform(-2, 2), 0, 58.5], rng.uniform(0, 360)))

    level.note("Edges: the pit's sand walls round the yard, wooded hills round the rest.")
    sandwall = dict(texture="sand", color="#d8c8a0", scale=[20, 15])
    level.add(*hill_ring(-26, 26, -22, 46, skip=("north",), **sandwall))
    level.add(*hill_ring(-26, 96, 46, 92, skip=("south",)))
    level.add(terrain("HillEdge", [46, 0, 46], 180), terrain("HillEdge", [86, 0, 46], 180))

    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
