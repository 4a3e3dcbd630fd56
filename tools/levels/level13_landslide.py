"""Level index 13, the landslide: a slide has come down on a mountain road above the valley
and taken the road out beyond it; cars wait in front of it. The opening flight shows the last
rocks falling onto the road. The digger drives up to the queue, is caught there under the
slope camera while the road is made ready (the slide broken into twenty stones between lane
barriers, the broken slabs and the cars gone), works its arm on the handle button and then
pushes the stones down both lanes into the collapsed stretch, under a stop bar at its lip.

    python3 tools/levels/level13_landslide.py

writes assets/prefabs/construction/levels/Level13.json."""

import random

from levelkit import (Level, barrier_rows, box, camera, comp, ground_piece, level_ui, obj,
                      prefab, prop, road, start_marker, terrain, tween, patch)

VALLEY_X = 8       # the road's shelf ends here; the valley floor lies 8 m below
VALLEY_FLOOR = -8
GAP_Z = (66, 72)   # the stretch of road the slide took away, 4 m deep
GAP_FLOOR = -4
SLIDE_Z = (30, 66)
LANES = (-1.6, 1.6)
WALLS = (-3.2, 0, 3.2)
LANE_Z = (38, 63.5)
BAR_Z = 63.5
CATCH_Z = 20                 # where the digger meets the waiting cars
NEW_POSITION = [-1.6, 0, 36]
ROCK = "#b0a898"


def stones():
    """Ten stones down the middle of each lane, in file: pushed face to face they stay in
    front of the bucket."""
    out = []
    for lane in LANES:
        for i in range(10):
            out.append(prefab("prefabs/construction/RoadStone.json",
                              [lane, 0, 42.5 + 1.5 * i], 6 if i % 2 else -6))
    return out



def stop_bar():
    width = WALLS[-1] - WALLS[0] + 0.6
    posts = [obj("Post", pos=[x, 0, 0], components=[
        box([0.25, 1.5, 0.25], [0, 0.75, 0], "#f2c230"),
        comp("BoxCollider", center=[0, 0.75, 0], size=[0.25, 1.5, 0.25])]) for x in WALLS]
    # Its underside stands 1 m up: the lowered bucket (0.9 m high) passes beneath it, the
    # digger's chassis does not.
    return obj("StopBar", pos=[0, 0, BAR_Z], components=[
        box([width, 0.3, 0.2], [0, 1.15, 0], "#ffffff", texture="textures/ground/hazard.png",
            textureScale=[width, 0.3]),
        comp("BoxCollider", center=[0, 1.15, 0], size=[width, 0.3, 0.2])], children=posts)


def guard_rail(z0, z1, x=5.2):
    """A steel rail on a kerb along the valley edge: one piece, one collider to 1 m."""
    length = z1 - z0
    return obj("GuardRail", pos=[x, 0, (z0 + z1) / 2], components=[
        box([0.3, 0.35, length], [0, 0.7, 0], "#b9bec4"),
        comp("BoxCollider", center=[0, 0.5, 0], size=[0.3, 1, length])], children=[
        obj("Kerb", components=[box([0.5, 0.25, length], [0, 0.125, 0], "#9a9a96")])])


def slide():
    """The slide as it lies on the road at the start: rock and earth across both lanes."""
    rng = random.Random(131)
    heaps = [prop("materials/PileDirt", [x, 0, z], rng.uniform(0, 360), scale=s)
             for x, z, s in ((-1.5, 42, 1.2), (2, 47, 1.3), (-2, 53, 1.4), (1.5, 58, 1.1))]
    rocks = [prop("nature/RockCluster" if i % 2 else "nature/RockLarge",
                  [rng.uniform(-3, 3), 0, rng.uniform(36, 62)], rng.uniform(0, 360))
             for i in range(7)]
    return obj("Landslide", id="slideHeap", children=heaps + rocks + [
        obj("Blockade", pos=[0, 0, 49], components=[
            comp("BoxCollider", center=[0, 1.5, 0], size=[8, 3, 24])])])


def build():
    rng = random.Random(13)
    level = Level(13, "the digger pushes the landslide's twenty stones into the collapsed "
                      "stretch of the mountain road.", "level13_landslide.py")
    level.note("The road's shelf on the hillside, with the stretch the slide took left open; "
               "the gully's floor; the valley below.")
    x0, z0, z1 = -110, -80, 140
    depth = -VALLEY_FLOOR + 1
    level.add(ground_piece("grass", "#ffffff", x0, VALLEY_X, z0, GAP_Z[0], depth),
              ground_piece("grass", "#ffffff", x0, VALLEY_X, GAP_Z[1], z1, depth),
              ground_piece("grass", "#ffffff", x0, -8, GAP_Z[0], GAP_Z[1], depth),
              ground_piece("dirt", "#c8b8a0", -8, VALLEY_X, GAP_Z[0], GAP_Z[1], 1, GAP_FLOOR),
              ground_piece("grass", "#d8e0c8", VALLEY_X, 110, z0, z1, 1, VALLEY_FLOOR))
    level.add(obj("CliffFace", pos=[VALLEY_X + 0.03, VALLEY_FLOOR / 2, 30], components=[
        box([0.05, -VALLEY_FLOOR, 220], [0, 0, 0], ROCK, texture="textures/ground/rock.png",
            textureScale=[110, 4], castShadows=False)]))
    level.add(obj("GullyFaces", children=[
        obj("Face", pos=[0, GAP_FLOOR / 2, z + dz], components=[
            box([16, -GAP_FLOOR, 0.05], [0, 0, 0], ROCK, texture="textures/ground/rock.png",
                textureScale=[8, 2], castShadows=False)])
        for z, dz in ((GAP_Z[0], 0.03), (GAP_Z[1], -0.03))]))

    level.note("The road; the stretch under the slide is gamemanager.roadpiece (its surface is "
               "hidden at the start, the torn bed below it shows).")
    level.add(road([0, 0, -12], 0, SLIDE_Z[0] + 12))
    torn = road([0, 0, SLIDE_Z[0]], 0, SLIDE_Z[1] - SLIDE_Z[0])
    torn["id"], torn["name"] = "roadPiece", "RoadUnderSlide"
    level.add(torn)
    level.add(patch("Dirt", [0, 0, 48], [8, SLIDE_Z[1] - SLIDE_Z[0]], color="#b8a890"))
    level.add(road([0, 0, GAP_Z[1]], 0, 60))
    level.note("The retaining wall at the hill's foot; the slide broke the stretch over it "
               "(gamemanager.landSlidePiece: its face hidden at the start, its footing still "
               "keeps machines off the slope).")
    for z0, z1 in ((-12, SLIDE_Z[0]), (SLIDE_Z[1], 130)):
        level.add(obj("RetainingWall", pos=[-5, 0, (z0 + z1) / 2], components=[
            box([0.5, 1.6, z1 - z0], [0, 0.8, 0], "#a9a59c",
                texture="textures/ground/concrete.png", textureScale=[0.5, (z1 - z0) / 4])]))
    level.add(obj("SlideWall", id="slideWall", pos=[-5, 0, 48], components=[
        box([0.5, 1.6, 36], [0, 0.8, 0], "#a9a59c", texture="textures/ground/concrete.png",
            textureScale=[0.5, 9]),
        comp("BoxCollider", center=[0, 0.8, 0], size=[0.5, 1.6, 36])]))
    level.add(guard_rail(-27, GAP_Z[0]), guard_rail(GAP_Z[1], 134))
    level.note("Across the shelf behind the start and past the road's far end, from the hill "
               "to the valley rail.")
    for z in (-27, 134):
        rail = guard_rail(-7, 5.3, 0)
        rail["name"] = "EndRail"
        rail["transform"] = {"position": [-0.85, 0, z], "rotation": [0, 90, 0]}
        level.add(rail)

    level.note("Where the digger starts; the slope camera that watches it at the stones.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [9, 7.5, 29], [0, 0, 47]))

    level.note("The catch at the waiting cars: the digger is placed at the head of the first "
               "lane, the road made ready for the work.")
    level.add(obj("SlideCatch", pos=[0, 0, CATCH_Z], components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1.5, 0], size=[8, 3, 3]),
        comp("levelforteentrigger", newPosition="@newPosition", road="@slideHeap",
             newRoad="@clearingWork", totaroad1="@brokenSlabA", totaroad2="@brokenSlabB",
             trfic="@traffic", parking="@parking")]))
    level.add(obj("NewPosition", id="newPosition", pos=NEW_POSITION))
    level.add(obj("Parking", id="parking", pos=[0, 0, CATCH_Z], components=[
        box([7, 0.04, 2], [0, 0.06, 0], "#ffd21a", castShadows=False)]))

    level.note("Before the work: the slide, two slabs of broken road, the waiting cars.")
    level.add(slide())
    level.add(obj("BrokenSlabA", id="brokenSlabA", pos=[-2, 0.25, 33], rot=[12, 20, 6],
                  components=[box([3.2, 0.25, 2.4], [0, 0, 0], "#ffffff",
                                  texture="textures/ground/asphalt.png", textureScale=[1, 1])]))
    level.add(obj("BrokenSlabB", id="brokenSlabB", pos=[2.2, 0.3, 34.5], rot=[-10, -15, -8],
                  components=[box([3, 0.25, 2.2], [0, 0, 0], "#ffffff",
                                  texture="textures/ground/asphalt.png", textureScale=[1, 1])]))
    cars = [obj("Car", pos=[x, 0, z], rot=r, components=[
        comp("BoxCollider", center=[0, 0.7, 0], size=[1.9, 1.4, 4.4])], children=[
        obj("Model", components=[comp("ModelRenderer", model="models/cars/TrafficCar.glb",
                                      color=c)])])
        for x, z, r, c in ((-1.8, 25, 4, "#ffffff"), (1.9, 27, -6, "#9fc4ff"),
                           (-1.6, 31.5, 2, "#ffd2a0"))]
    level.add(obj("Traffic", id="traffic", children=cars))

    level.note("The work, shown by the catch: lane barriers, the twenty stones, the stop bar.")
    level.add(obj("ClearingWork", id="clearingWork", active=False,
                  children=barrier_rows(WALLS, *LANE_Z) + [obj("RoadStones", children=stones()), stop_bar()]))
    level.note("Counts the stones that fall into the gully.")
    level.add(obj("GullyTrigger", pos=[0, GAP_FLOOR, (GAP_Z[0] + GAP_Z[1]) / 2], components=[
        comp("BoxCollider", isTrigger=True, center=[0, 1.5, 0],
             size=[16, 3, GAP_Z[1] - GAP_Z[0]]),
        comp("finishtrigger")]))

    level.note("The ways the driving bot takes: to the cars, down each lane, into the second.")
    level.add(obj("RouteToSlide", children=[obj("Waypoint", pos=[0, 0, z]) for z in (8, 26)]))
    level.add(obj("LaneOne", children=[obj("Waypoint", pos=[LANES[0], 0, z]) for z in (40, 66)]))
    level.add(obj("LaneTwo", children=[
        obj("Waypoint", pos=p) for p in ([-1.0, 0, 27], [1.0, 0, 31], [LANES[1], 0, 35.5],
                                         [LANES[1], 0, 42], [LANES[1], 0, 66])]))

    level.note("The opening flight: over the valley to the slide as its last rocks come down, "
               "then back along the road to the queue.")
    falling = [obj("FallingRock", pos=[-16, 9, z], rot=rng.uniform(0, 360), scale=0.8,
                   components=[tween("move", [x, 0, z + 1], 1.3, "inQuad", delay=d),
                               tween("rotate", [0, rng.uniform(0, 360), 40], 1.3, delay=d)],
                   children=[obj("Model", components=[
                       comp("ModelRenderer", model="models/props/RockLarge.glb")])])
               for x, z, d in ((-1.5, 44, 2.1), (1.5, 50, 2.7), (-0.5, 56, 3.3))]
    level.add(obj("OpeningCutscene", id="openingCutscene", active=False, children=[
        camera("FlightCamera", None, [26, 12, 52], [-2, 0, 50], depth=2, active=True,
               components=[tween("move", [7, 5.5, 6], 7, "inOutSine"),
                           tween("rotate", [14, -10, 0], 7, "inOutSine")])] + falling))

    level.note("The mountain: rock and pines above the road, the valley's trees below.")
    for z in (-20, 20, 60, 100):
        level.add(terrain("HillEdge", [-9, 0, z], -90, "rock", ROCK, [20, 15]))
    level.add(terrain("HillEdge", [-20, 0, 126], 0, "rock", ROCK, [20, 15]),
              terrain("HillEdge", [28, VALLEY_FLOOR, 126], 0),
              terrain("HillEdge", [-20, 0, -30], 180),
              terrain("HillEdge", [28, VALLEY_FLOOR, -30], 180),
              terrain("HillEdge", [60, VALLEY_FLOOR, 50], 90),
              terrain("HillEdge", [60, VALLEY_FLOOR, 10], 90),
              terrain("HillEdge", [60, VALLEY_FLOOR, 90], 90))
    for i in range(12):
        level.add(prop("nature/TreeConifer", [rng.uniform(-30, -15), 0, -10 + 11 * i],
                       rng.uniform(0, 360)))
    for i in range(14):
        level.add(prop("nature/TreeConifer", [rng.uniform(14, 40), VALLEY_FLOOR,
                                              -20 + 10 * i], rng.uniform(0, 360)))
    level.note("Along the road: posts, the falling-rocks warning, boards at the slide.")
    for z in range(-8, 64, 12):
        level.add(prop("traffic/RoadPost", [-4.6, 0, z]))
    level.add(prop("signs/SignWarning", [4.6, 0, 10], 180),
              prop("traffic/BarrierBoard", [-5.6, 0, 28], 90),
              prop("traffic/Cone", [4.4, 0, 22]), prop("traffic/Cone", [4.4, 0, 26]),
              prop("traffic/BarrierPlastic", [-6, 0, 64.5]),
              prop("traffic/BarrierPlastic", [6, 0, 64.5]))

    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
