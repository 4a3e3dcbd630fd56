"""Level index 18, the asphalt plant: the sand thrower drives from the road crew's yard to the
plant beside the new road, is filled under its mixing tower (held while the asphalt pours),
then drives to the road's start, where it is lined up, its steering locked and its camera
riding behind it, and spreads asphalt over the road bed's 64 patches of gravel (four across,
sixteen along) at a crawl.

    python3 tools/levels/level18_asphalt_plant.py

writes assets/prefabs/construction/levels/Level18.json."""

import random

from levelkit import (Level, box, camera, comp, ground, level_ui, obj, patch, prop, renderer,
                      road, start_marker, track)
from worksite import arrow, grid, hill_ring, model, posts, route, trigger_box

TOWER = [22, 0, 26]           # the bay under the plant's mixing tower
FILLED = [22, 0, 37]          # where the filled machine is put, facing out
ROAD_SPOT = [6, 0, 44]        # the spot at the new road's start that catches it
ROAD_START = [0, 0, 46]       # where it is lined up, facing up the road
FIRST_ROW = [0, 0, 53]
COLUMNS, ROWS = 4, 16
ACROSS, ALONG = 2.0, 3.0


def road_patch(at, col, row):
    return obj("BedPatch", tag="sand", pos=at, components=[
        comp("MeshRenderer", primitive="Plane", size=[ACROSS, 0, ALONG], offset=[0, 0.05, 0],
             color="#ffffff", texture="textures/ground/gravel.png",
             textureScale=[ACROSS / 2, ALONG / 2], castShadows=False),
        comp("BoxCollider", isTrigger=True, center=[0, 0.4, 0], size=[1.6, 0.8, 2.4])])


def plant():
    """The asphalt plant: silos, the drum that dries and heats the stone, the mixing tower over
    the loading bay (only its legs and the silos collide), the stone in heaps beside it."""
    x, _, z = TOWER
    legs = [obj("Leg", pos=[x + sx * 2.5, 0, z + sz * 2.3], components=[
        box([0.4, 8, 0.4], [0, 4, 0], "#3e4248"),
        comp("BoxCollider", center=[0, 4, 0], size=[0.4, 8, 0.4])])
        for sx in (-1, 1) for sz in (-1, 1)]
    silos = [obj("Silo", pos=[x + 9, 0, z - 6 + 4 * i], components=[
        comp("MeshRenderer", primitive="Cylinder", size=[3.2, 11, 3.2], offset=[0, 5.5, 0],
             color="#c9ccd0"),
        comp("BoxCollider", center=[0, 5.5, 0], size=[3, 11, 3])]) for i in range(4)]
    return obj("Factory", id="factory", active=False, children=legs + silos + [
        prop("ground/PatchConcrete", [x + 8, 0, z - 2], overrides=[
            renderer(size=[30, 0, 28], textureScale=[7.5, 7])]),
        obj("Tower", pos=[x, 0, z], components=[
            box([5.8, 4.5, 5.4], [0, 10.2, 0], "#e0a21a"),
            box([2.6, 1.6, 2.2], [0, 7.6, 0], "#3e4248"),
            box([6.2, 0.3, 5.8], [0, 12.6, 0], "#3e4248"),
            box([1.2, 3.5, 1.2], [1.6, 14.2, 1.2], "#3e4248")]),
        obj("Stairs", pos=[x - 3.1, 0, z + 2.6], rot=[0, 0, 0], components=[
            box([0.9, 12.4, 0.1], [0, 6.2, 0], "#e0a21a", castShadows=False)]),
        obj("Drum", pos=[x + 8.5, 3, z - 10], rot=[0, 0, 84], components=[
            comp("MeshRenderer", primitive="Cylinder", size=[2.4, 11, 2.4], color="#d46a1f")]),
        obj("Conveyor", pos=[x + 12, 4.2, z - 16], rot=[0, 0, 24], components=[
            box([9, 0.35, 0.9], [0, 0, 0], "#5d6066")]),
        obj("Elevator", pos=[x + 4, 0, z - 5], components=[
            box([1.1, 11, 1.1], [0, 5.5, 0], "#6a6e74")]),
        obj("Stack", pos=[x + 13, 0, z - 12], components=[
            comp("MeshRenderer", primitive="Cylinder", size=[0.9, 14, 0.9], offset=[0, 7, 0],
                 color="#8c9096")]),
        prop("materials/PileGravel", [x + 18, 0, z - 14], 20, scale=[1.5, 1.5, 1.5]),
        prop("materials/PileGravel", [x + 20, 0, z - 4], 70, scale=[1.3, 1.3, 1.3]),
        prop("materials/PileSand", [x + 18, 0, z + 6], 40, scale=[1.4, 1.4, 1.4]),
        prop("signs/SignSiteBoard", [x - 6, 0, z + 9], 160)])


def build():
    rng = random.Random(18)
    level = Level(18, "the sand thrower is filled at the asphalt plant and spreads asphalt over "
                      "the new road's 64 patches of gravel.", "level18_asphalt_plant.py")
    level.note("Fields; the road crew's yard by the start, the plant's track, the new road.")
    level.add(ground("grass", centre=(10, 0, 50)))
    level.add(patch("Gravel", [2, 0, 6], [22, 20], color="#d0c8b8"))
    level.add(track([0, 0, -8], 0, 14), track([0, 0, 6], 70, 23.4), track([22, 0, 14], 0, 26),
              track([22, 0, 40], -64, 17.8))
    level.add(patch("Gravel", [0, 0, 75], [9, 60]))

    level.note("Where the machine starts; the camera on the plant's bay.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [11, 6.5, 33], [22, 2.4, 26]))
    level.note("The plant (shown by the level's start) and its bay: held under the tower while "
               "the asphalt pours, then put on the way out.")
    level.add(plant())
    level.add(obj("FillSpot", pos=[TOWER[0], -1, TOWER[2]], components=[
        trigger_box([0, 3, 0], [3, 3, 2]),
        comp("asphaltfilltrigger", asphaltParticles="@asphaltPour", sandDirection="@toPlant",
             spotDirection="@toRoad", parking="@plantBay", newposition="@filled")]))
    level.add(obj("AsphaltPour", id="asphaltPour", pos=[TOWER[0], 6.6, TOWER[2] + 0.2],
                  rot=[180, 0, 0], components=[
        comp("ParticleSystem", duration=5, looping=True, playOnAwake=False, startLifetime=1.0,
             rateOverTime=220, startSpeed=2.5, startSize=0.5, gravityModifier=1, coneAngle=12,
             startColor=[0.12, 0.12, 0.13, 1])]))
    level.add(obj("Filled", id="filled", pos=FILLED))
    level.add(prop("ground/MarkingBay", TOWER, id="plantBay", name="PlantBay",
                   overrides=[renderer(size=[4, 0, 8])]))
    level.add(arrow("ToPlant", [TOWER[0], 0, TOWER[2] - 4.5], id="toPlant", lift=2.5))

    level.note("After the filling: the arrow to the road's start, where the spot lines it up.")
    level.add(obj("ToRoad", id="toRoad", active=False, children=[
        arrow("Arrow", ROAD_SPOT, lift=2.5),
        prop("ground/MarkingBay", ROAD_SPOT, -90, name="RoadBay",
             overrides=[renderer(size=[4, 0, 8])])]))
    level.add(obj("RoadSpot", pos=ROAD_SPOT, components=[
        trigger_box([0, 1.5, 0], [3, 3, 3]),
        comp("asphalttrigger", asphaltCamera="@paveCamera", parking="@toRoad",
             newposition="@roadStart", newroad="@roadBed")]))
    level.add(obj("RoadStart", id="roadStart", pos=ROAD_START))
    level.note("The camera that rides behind the machine up the road; it is placed 1 m high, as "
               "the machine is when it is put on the road's start.")
    level.add(camera("PaveCamera", "paveCamera", [0, 8.2, 35], [0, 1.5, 56], depth=2))

    level.note("The road bed's 64 patches, shown when the machine is lined up at the start.")
    level.add(obj("RoadBed", id="roadBed", active=False, children=grid(
        FIRST_ROW, 0, COLUMNS, ROWS, ACROSS, ALONG, road_patch)))
    level.add(route("RouteToPlant", [[0, 0, 6], [10, 0, 9.6], [22, 0, 14], TOWER]))
    level.add(route("RouteToRoad", [[22, 0, 40], [14, 0, 43], ROAD_SPOT]))

    level.note("The new road's edges and its end at the old road; the yard by the start.")
    level.add(*posts([0, 0, 46], 0, 56, step=8, half_width=5.2))
    level.add(road([-40, 0, 108], 90, 80),
              prop("traffic/BarrierBoard", [-2.5, 0, 104]), prop("traffic/BarrierBoard", [2.5, 0, 104]),
              prop("signs/SignWarning", [5.2, 0, 100], 180))
    level.add(prop("buildings/SiteCabin", [-10, 0, 2], 90),
              prop("buildings/ToiletCabin", [-9, 0, 9], 90),
              prop("buildings/ContainerRed", [-10, 0, 16], 90),
              prop("materials/PalletStack", [-6, 0, 14], 20),
              prop("materials/Barrel", [6, 0, -4]),
              prop("materials/Barrel", [6.6, 0, -3.4]),
              model("ParkedRoller", "models/machines/Roller.glb", [-7, 0, 40], 20,
                    collider=([0, 1.5, -0.6], [2, 2.4, 4.4])),
              prop("signs/SignSiteBoard", [5.5, 0, -8], 200))
    for z in range(50, 100, 9):
        for x in (-12, 14):
            level.add(prop("nature/TreeBroadleaf", [x + rng.uniform(-2, 2), 0, z],
                           rng.uniform(0, 360)))

    level.note("Edges: wooded hills round the fields, the old road beyond the new road's end.")
    level.add(*hill_ring(-36, 52, -20, 120))

    ui = level_ui()
    for child in ui["children"]:
        if child["name"] == "completionBar":
            child["active"] = True
    level.add(ui)
    return level


if __name__ == "__main__":
    build().write()
