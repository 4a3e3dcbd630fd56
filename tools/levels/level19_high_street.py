"""Level index 19, the new surface on the high street: the right lane has been milled off, and
the paver, its steering locked and its camera riding behind it, lays fresh asphalt down it in
64 loads (two across, 32 along). When the last is down the road works are cleared away and
the street opens: the end cutscene flies back over the new lane as the traffic comes through.

    python3 tools/levels/level19_high_street.py

writes assets/prefabs/construction/levels/Level19.json.

The paver raises each load it lays to local height 451: the loads stand in a holder 450.94 m
down at local 449.94, a metre under the street, and come up to 6 cm over it."""

import random

from levelkit import (Level, box, camera, comp, ground, level_ui, obj, patch, prefab, prop,
                      renderer, road, tween)
from worksite import grid, hill_ring, model, sunk

START = [2, 0, 4]             # the paver, in the right lane, facing up the street
FIRST_ROW = [2, 449.94, 12]
COLUMNS, ROWS = 2, 32
ACROSS, ALONG = 2.0, 2.5
HOLDER_DEPTH = 450.94
LANE_END = 12 + ALONG * ROWS  # where the milled lane ends


def load(at, col, row):
    return obj("AsphaltLoad", tag="asphalt", pos=at, components=[
        comp("MeshRenderer", primitive="Plane", size=[ACROSS, 0, ALONG], color="#b8b8bc",
             texture="textures/ground/asphalt.png", textureScale=[ACROSS / 4, ALONG / 4],
             castShadows=False),
        comp("BoxCollider", isTrigger=True, center=[0, 1.05, 0], size=[1.6, 0.8, 2.0])])


def street_side(level, rng, side):
    x = side * 7
    level.add(patch("Concrete", [x, 0, 50], [6, 150]))
    for z in range(-14, 120, 16):
        level.add(prop("signs/StreetLamp", [side * 4.6, 0, z], -90 * side))
    for z in range(-6, 120, 16):
        kind = "nature/TreeBroadleaf" if rng.random() < 0.8 else "nature/TreeConifer"
        level.add(prop(kind, [side * 8.5, 0, z + rng.uniform(-1, 1)], rng.uniform(0, 360)))
    level.add(prop("buildings/BuildingFrame", [side * 20, 0, 6], -90 * side),
              prop("buildings/BuildingFrame", [side * 20, 0, 52], -90 * side),
              prop("buildings/BuildingFrame", [side * 20, 0, 98], -90 * side))
    for z in (26, 74):
        level.add(prop("fences/FenceHoardingRun", [side * 11, 0, z - 6], 90 * side),
                  prop("fences/FenceHoardingRun", [side * 11, 0, z + 6], 90 * side))


def build():
    rng = random.Random(19)
    level = Level(19, "the paver lays the high street's new lane in 64 loads; the street opens "
                      "in the end cutscene.", "level19_high_street.py")
    level.note("The high street: its road and pavements, buildings going up either side.")
    level.add(ground("grass", centre=(0, 0, 50)))
    level.add(road([0, 0, -30], 0, 160))
    milled = patch("Gravel", [2, 0, (12 + LANE_END) / 2 - 1], [4, LANE_END - 10],
                   color="#8d8a86")
    milled["overrides"][0]["fields"]["offset"] = [0, 0.05, 0]  # over the road
    level.add(milled)
    street_side(level, rng, -1)
    street_side(level, rng, 1)

    level.note("Where the paver starts; its camera rides behind it from the start.")
    level.add(obj("startposition", pos=START, components=[
        box([3.6, 0.03, 0.5], [0, 0.07, -4], "#f2f2f2", castShadows=False)]))
    level.add(camera("FixedCamera", "fixedCamera", [9, 7, 0], [2, 1, 14]))
    level.add(camera("PaveCamera", "paveCamera", [-0.5, 6.2, -7], [2, 1, 13], depth=2,
                     active=True))
    level.add(obj("CameraOn", components=[comp("twentystart", twntycamera="@paveCamera")]))

    level.note("The 64 loads of asphalt, a metre under the lane until laid (see the holder).")
    level.add(sunk("AsphaltLoads", HOLDER_DEPTH, grid(FIRST_ROW, 0, COLUMNS, ROWS, ACROSS,
                                                       ALONG, load)))

    level.note("The road works, cleared away when the lane is laid.")
    works = [prop("traffic/Cone", [-0.2, 0, z]) for z in range(8, int(LANE_END) + 4, 6)]
    works += [prop("traffic/BarrierBoard", [2, 0, -3]),
              prop("traffic/BarrierBoard", [2, 0, LANE_END + 4]),
              prop("signs/SignWarning", [4.8, 0, -8], 180),
              prop("signs/SignWarning", [-4.8, 0, LANE_END + 10], 0),
              model("RoadTruck", "models/machines/DumpTruck.glb", [2, 0, LANE_END + 12], 180,
                    collider=([0, 1.6, 0], [2.5, 3.2, 8])),
              prop("buildings/SiteCabin", [13, 0, -10], -90),
              prop("materials/Barrel", [10.5, 0, -4])]
    level.add(obj("Works", id="works", children=works))

    level.note("The end: the camera flies back over the new lane as the traffic comes through; "
               "the paver waits at the lane's end.")
    level.add(obj("EndCutscene", id="endCutscene", active=False,
                  components=[comp("aftercutscene")], children=[
        obj("EndCamera", pos=[-4, 12, -16], rot=[32, 12, 0], components=[
            comp("Camera", depth=3, fieldOfView=55),
            tween("move", [0.5, 4, 44], 10, "inOutSine"),
            tween("rotate", [12, 0, 0], 10, "inOutSine")]),
        model("ParkedPaver", "models/machines/ConcreteMachine.glb", [2, 0, LANE_END + 4], 0),
        obj("CarIn", pos=[2, 0, -8], components=[
            comp("ModelRenderer", model="models/cars/TrafficCar.glb"),
            tween("move", [2, 0, 112], 10, "inSine")]),
        obj("CarOut", pos=[-2, 0, 150], rot=[0, 180, 0], components=[
            comp("ModelRenderer", model="models/cars/TrafficCar.glb"),
            tween("move", [-2, 0, -30], 10, "linear")])]))

    level.note("Edges: the street runs between hills; its ends close under them.")
    level.add(*hill_ring(-36, 36, -34, 136))

    ui = level_ui()
    for child in ui["children"]:
        if child["name"] == "completionBar":
            child["active"] = True
    level.add(ui)
    return level


if __name__ == "__main__":
    build().write()
