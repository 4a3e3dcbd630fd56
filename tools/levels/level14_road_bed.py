"""Level index 14, the road bed: a new road is being laid beyond the end of the old one. The
opening flight runs back from the end of the gravel, over the roller, to the loaded dump truck
coming up the old road; the player drives it off the asphalt onto the road bed, round its bend
to the tipping spot at the end of the gravel, where it is turned and backed up under the works
camera, and the dump button tips the gravel out where the next stretch begins.

    python3 tools/levels/level14_road_bed.py

writes assets/prefabs/construction/levels/Level14.json."""

import random

from levelkit import (Level, along, bay, box, camera, comp, ground, level_ui, obj, patch,
                      prop, road, start_marker, terrain, tween)

OLD_ROAD = ([0, 0, -14], 0, 44)           # asphalt, ending at z = 30
BED = [([0, 0, 30], -20, 30), (None, 0, 56)]  # the graded road bed, bending left
BED_COLOR = "#d0bfa4"
GRAVEL_END = 10   # metres into the second piece of the bed where the gravel stops
SPOT_AT = 16      # the trigger, a little past it
TIP_AT = 8        # where the truck stands to tip, turned back, its tail to the bare bed


def load_model():
    """The coming truck's gravel, laid as the real truck's load is (the scene's RoadStonesLoad)."""
    return obj("Load", pos=[0, 1.65, -3.4], children=[
        obj("Heap", pos=[0, 0, 2.5], scale=[0.42, 0.55, 0.9],
            components=[comp("ModelRenderer", model="models/props/PileGravel.glb",
                             color="#b8b8b8")])])


def bed_pieces():
    pieces, at = [], None
    for start, yaw, length in BED:
        at = start if start else at
        pieces.append((at, yaw, length))
        at = along(at, yaw, length)
    return pieces


def bed_surface(at, yaw, length, width=9):
    """A strip of graded earth, laid like a road (origin at its start, running along yaw)."""
    return prop("ground/PatchDirt", along(at, yaw, length / 2), yaw, overrides=[
        {"component": "MeshRenderer",
         "fields": {"size": [width, 0, length], "offset": [0, 0.035, 0], "color": BED_COLOR,
                    "textureScale": [width / 4, length / 4]}}])


def gravel(at, yaw, length, width=8):
    return prop("ground/PatchGravel", along(at, yaw, length / 2), yaw, overrides=[
        {"component": "MeshRenderer",
         "fields": {"size": [width, 0, length], "offset": [0, 0.05, 0], "color": "#c8c8c8",
                    "textureScale": [width / 2, length / 2]}}])


def build():
    rng = random.Random(14)
    (b1, y1, l1), (b2, y2, l2) = bed_pieces()
    spot = along(b2, y2, SPOT_AT)
    tip = along(b2, y2, TIP_AT)
    level = Level(14, "the dump truck tips its gravel at the end of the new road's bed.",
                  "level14_road_bed.py")
    level.note("Fields; the old road up to the works; the new road's bed, gravelled part way.")
    level.add(ground("grass", "#ffffff", (0, 0, 40)))
    level.add(road(*OLD_ROAD))
    level.add(bed_surface(b1, y1, l1 + 2), bed_surface(b2, y2, l2))
    level.add(gravel(b1, y1, l1 + 2), gravel(b2, y2, GRAVEL_END))

    level.note("Where the truck starts, on the old road; the works camera that watches it tip.")
    level.add(start_marker())
    cam_at, aim = along(tip, y2, -3, 12), along(tip, y2, 6)
    level.add(camera("FixedCamera", "fixedCamera", [cam_at[0], 7, cam_at[2]],
                     [aim[0], 0.5, aim[2]]))

    level.note("The tipping spot past the end of the gravel: caught, turned, backed up.")
    level.add(obj("TipSpot", id="tipSpot", pos=spot, rot=y2, components=[
        comp("BoxCollider", isTrigger=True, center=[0, 2, 0], size=[5, 4, 3]),
        comp("dumbtrigger", dumbtruckPosition="@tipPosition", parking="@parking")]))
    level.add(obj("TipPosition", id="tipPosition", pos=tip, rot=y2 + 180))
    level.add(obj("Parking", id="parking", pos=along(b2, y2, SPOT_AT - 3), rot=y2, components=[
        box([3.6, 0.04, 8], [0, 0.06, 0], "#ffd21a", castShadows=False)]))
    level.add(obj("DumpBar", components=[comp("cutscenecompletionbar")]))

    level.note("The way the driving bot takes: up the old road, onto the bed, into the spot.")
    points = [[0, 0, 20], along(b1, y1, 8), along(b1, y1, l1 - 4), along(b2, y2, 4), spot]
    level.add(obj("Route", children=[obj("Waypoint", pos=p) for p in points]))

    level.note("The opening flight: back from the end of the gravel to the truck on the old road.")
    end = along(b2, y2, 30)
    level.add(obj("OpeningCutscene", id="openingCutscene", active=False, children=[
        camera("FlightCamera", None, [end[0] + 6, 12, end[2]], along(b2, y2, 0), depth=2,
               active=True, components=[tween("move", [7, 4, 6], 8, "inOutSine"),
                                        tween("rotate", [14, 200, 0], 8, "inOutSine")]),
        obj("ComingTruck", pos=[0, 0, -30], components=[
            tween("move", [0, 0, 0], 7.5, "outSine")], children=[
            obj("Model", components=[comp("ModelRenderer",
                                          model="models/machines/DumpTruck.glb")]),
            load_model()])]))

    level.note("The works: the roller parked on the gravel, barriers where the old road ends, "
               "posts and cones along the bed, pipes for the culvert.")
    level.add(obj("ParkedRoller", pos=along(b1, y1, 12, -10), rot=y1 + 170, components=[
        comp("BoxCollider", center=[0, 1.2, 0], size=[2.2, 2.4, 4.6])], children=[
        obj("Model", components=[comp("ModelRenderer", model="models/machines/Roller.glb")])]))
    level.add(prop("traffic/BarrierBoard", [-5.2, 0, 29], 0),
              prop("traffic/BarrierBoard", [5.2, 0, 29], 0),
              prop("signs/SignWarning", [4.8, 0, 22], 180),
              prop("signs/SignChevronLeft", along(b1, y1, 2, 5.8), 180 + y1),
              prop("signs/SignChevronLeft", along(b2, y2, -2, 5.8), 180 + y2))
    for at, yaw, length in bed_pieces():
        d = 4.0
        while d < length:
            for side in (-5, 5):
                level.add(prop("traffic/Cone" if at is b2 else "traffic/RoadPost",
                               along(at, yaw, d, side), yaw))
            d += 8
    level.add(prop("materials/PipeStack", along(b2, y2, 24, 8), y2 + 90),
              prop("materials/PipeConcrete", along(b2, y2, 28, 7.5), y2 + 90),
              prop("materials/PileGravel", along(b2, y2, 34, -8)),
              prop("materials/PileDirt", along(b2, y2, 44, 9), 40),
              prop("buildings/SiteCabin", [-12, 0, 6], 90),
              prop("buildings/ContainerBlue", [-13, 0, 14], 90),
              prop("buildings/ToiletCabin", [-11, 0, -2], 90),
              prop("signs/SignSiteBoard", [6, 0, -6], 160),
              prop("signs/StreetLamp", [5, 0, 10], -90),
              prop("signs/StreetLamp", [-5, 0, -8], 90),
              bay([0, 0, 0], [4, 9]))

    level.note("Hedgerows and trees along the fields.")
    for i in range(18):
        side = -1 if i % 2 else 1
        level.add(prop("nature/TreeBroadleaf",
                       [side * rng.uniform(20, 34) - 6, 0, -10 + 7 * i], rng.uniform(0, 360)))
    for i in range(10):
        level.add(prop("nature/Bush", [rng.uniform(12, 20) * (-1 if i % 2 else 1) - 5, 0,
                                       rng.uniform(-10, 100)], rng.uniform(0, 360)))

    level.note("Edges: hills on both sides, at the far end and behind the start.")
    for z in (-20, 20, 60, 100):
        level.add(terrain("HillEdge", [-44, 0, z], -90), terrain("HillEdge", [38, 0, z], 90))
    for x in (-40, 0, 40):
        level.add(terrain("HillEdge", [x - 6, 0, 118], 0),
                  terrain("HillEdge", [x, 0, -34], 180))

    level.add(level_ui(bar_active=True))
    return level


if __name__ == "__main__":
    build().write()
