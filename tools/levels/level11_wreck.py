"""Level index 11, the wreck on the high street: the loader drives up the closed street to the
grip crane parked by a crashed car; the player takes the crane over (the loader parks beside
it), and the crane's automatic lift swings its jib over the wreck, lowers the hook onto its
roof, raises it and lays it on the tipper truck waiting at the kerb.

    python3 tools/levels/level11_wreck.py

writes assets/prefabs/construction/levels/Level11.json.

The wreck that the hook carries is moved to the world's origin when it reaches the truck (the
wreck on the truck takes its place there): a hill stands over the origin, behind the start, so
it is never seen."""

import random

from levelkit import (Level, box, camera, comp, ground, level_ui, obj, patch, prefab, prop,
                      renderer, road, start_marker)
from worksite import arrow, model, posts, route, trigger_box

Z = 30  # the street starts here; the hill over the origin stands behind it
START = [0, 0, Z]
CRANE = [3, 0, Z + 44]  # the parked grip crane, facing up the street, in the right lane
SWAP = [1.5, 0, Z + 35]  # where the loader meets it, behind it
LOADER_PARK = [-1.8, 0, Z + 36]  # where the loader stands after the swap
# Under the end of the hook's lowering: the crane's lift slews 25.2 degrees to the left, lowers
# the jib to -55 degrees (the hook comes down to 2.1 m here), raises it and slews to +41.5.
WRECK = [0.3, 0, Z + 51.3]
# Under the end of the slew: the truck's load bed.
TRUCK = [7.7, 0, Z + 51.6]
BED = [7.7, 1.5, Z + 50.8]
WRECK_PREFAB = "prefabs/construction/WreckedCar.json"


def start_marker_at(at):
    marker = start_marker()
    marker["transform"]["position"] = list(at)
    return marker


def street_side(level, rng, side):
    """A pavement, lamps and trees along one side of the street, hoardings behind them."""
    x = side * 7.5
    level.add(patch("Concrete", [x, 0, Z + 40], [7, 110]))
    for z in range(Z - 8, Z + 92, 14):
        level.add(prop("signs/StreetLamp", [side * 4.9, 0, z], -90 * side))
    for z in range(Z - 2, Z + 92, 14):
        kind = "nature/TreeBroadleaf" if rng.random() < 0.7 else "nature/TreeConifer"
        level.add(prop(kind, [side * 8.6, 0, z + rng.uniform(-1, 1)], rng.uniform(0, 360)))
    for z in range(Z - 12, Z + 96, 12):
        level.add(prop("fences/FenceHoardingRun", [side * 11.5, 0, z], 90 * side))


def build():
    rng = random.Random(11)
    level = Level(11, "the loader reaches the grip crane by the crash, and the crane lifts the "
                      "wreck onto the tipper truck.", "level11_wreck.py")
    level.note("A town's high street, closed for the crash; a hill behind the start.")
    level.add(ground("grass", centre=(0, 0, Z + 40)))
    level.add(road([0, 0, Z - 20], 0, 120))
    level.add(prop("terrain/Hill", [0, 0, 0]))

    level.note("Where the loader starts, facing up the street; the camera over the crash.")
    level.add(start_marker_at(START))
    level.add(camera("FixedCamera", "fixedCamera", [12, 7, Z + 36], [3, 1.5, Z + 50]))

    level.note("The swap: the loader parks behind the crane and the player takes the crane.")
    level.add(obj("SwapSpot", pos=SWAP, components=[
        trigger_box([0, 1.5, 0], [3, 3, 2]),
        comp("leveltwelvetrigger", loaderModel="@parkedLoader", gripCraneModel="@parkedCrane",
             dircetions="@toCrane", parking="@parking")]))
    level.add(prop("ground/MarkingBay", SWAP, id="parking", name="Parking",
                   overrides=[renderer(size=[4, 0, 6])]))
    level.add(arrow("ToCrane", SWAP, id="toCrane", lift=2.5))
    level.add(model("ParkedCrane", "models/machines/GripCrane.glb", CRANE, 0, id="parkedCrane",
                    collider=([0, 1.6, 0], [2.4, 3.2, 7.2])))
    level.add(model("ParkedLoader", "models/machines/Loader.glb", LOADER_PARK, 0,
                    id="parkedLoader", active=False, collider=([0, 1.5, 0], [2.4, 3, 6])))
    level.note("The crane the player takes over; its jib is held out by the slider below.")
    level.add(prefab("prefabs/machines/GripCrane.json", CRANE, id="wreckCrane", name="GripCrane",
                     active=False, overrides=[
                         {"component": "gripcrane", "fields": {"arm1Slider": "@jibHold"}}]))

    level.note("The wreck across the left lane: the hook takes it by its roof.")
    wreck = prefab(WRECK_PREFAB, WRECK, -25, name="Wreck")
    wreck["components"] = [trigger_box([0, 1.35, 0], [1.6, 0.8, 2.4]), comp("carTrigger")]
    level.add(wreck)
    level.note("The tipper truck at the kerb; its load bed takes the wreck, shown on it then.")
    level.add(model("Truck", "models/machines/Truck.glb", TRUCK, 0,
                    collider=([0, 1.4, 0.2], [2.4, 2.8, 6.8])))
    level.add(obj("BackBody", pos=BED, components=[trigger_box([0, 1, 0], [2.3, 2.2, 4.4])]))
    level.add(prefab(WRECK_PREFAB, [BED[0], 1.55, BED[2]], 4, name="WreckOnTruck",
                     id="wreckOnTruck", active=False))

    level.note("The way up the street to the swap, for the driving bot.")
    level.add(route("RouteToCrane", [[0, 0, Z + 14], [1.5, 0, Z + 27], SWAP]))

    level.note("The crash: boards and cones round it, glass on the road, the car it hit.")
    for x in (-3.2, 0, 3.2):
        level.add(prop("traffic/BarrierBoard", [x, 0, Z + 64]))
    for z in (Z + 40, Z + 44, Z + 48):
        level.add(prop("traffic/Cone", [-0.6, 0, z]))
    level.add(prop("traffic/Cone", [-3.2, 0, Z + 56]), prop("traffic/Cone", [-1.4, 0, Z + 57]),
              prop("traffic/BarrierPlastic", [-3.5, 0, Z + 24], 90),
              prop("traffic/BarrierPlastic", [3.5, 0, Z + 22], 90),
              prop("signs/SignWarning", [4.8, 0, Z + 18], 180),
              prop("signs/SignWarning", [-4.8, 0, Z + 8], 180),
              obj("Glass", pos=[0.6, 0, Z + 55], components=[
                  box([2.2, 0.02, 1.6], [0, 0.05, 0], "#b8c4cc", castShadows=False)]),
              obj("Oil", pos=[-0.4, 0, Z + 49], components=[
                  box([1.6, 0.02, 2.2], [0, 0.05, 0], "#1c1c1e", castShadows=False)]),
              prefab(WRECK_PREFAB, [-2.6, 0, Z + 59], 70, name="OtherCar", overrides=[
                  {"object": part, "component": "MeshRenderer", "fields": {"color": "#d9d6cf"}}
                  for part in ("Body", "Roof", "Bonnet")]))

    level.note("The street: pavements, lamps, trees and site hoardings on both sides.")
    street_side(level, rng, -1)
    street_side(level, rng, 1)
    level.add(prop("buildings/BuildingFrame", [-22, 0, Z + 30], 90),
              prop("buildings/BuildingFrame", [23, 0, Z + 62], -90),
              prop("buildings/TowerCrane", [-30, 0, Z + 52], 200),
              prop("buildings/SiteCabin", [20, 0, Z + 20], -90),
              prop("buildings/ContainerRed", [-19, 0, Z + 72], 0),
              prop("buildings/ContainerBlue", [19, 0, Z + 84], 0),
              prop("signs/SignSiteBoard", [-6.2, 0, Z + 2], 160))
    level.add(*posts([0, 0, Z - 18], 0, 16, step=8))

    level.note("Edges: the street ends at the hill behind the start and at a bank beyond the "
               "crash; hoardings close its sides.")
    for x in (-40, 0, 40):
        level.add(prop("terrain/HillEdge", [x, 0, Z + 100]))
    for z in (Z, Z + 40, Z + 80):
        level.add(prop("terrain/HillEdge", [-36, 0, z], -90), prop("terrain/HillEdge", [36, 0, z], 90))
    level.add(prop("terrain/HillEdge", [-40, 0, Z - 22], 180),
              prop("terrain/HillEdge", [40, 0, Z - 22], 180))

    level.note("The jib's slider of this crane, never shown: held out, so that the lift lowers the")
    level.note("hook onto the wreck and raises it again (the player only presses AUTO here).")
    level.add(level_ui(obj("JibHold", id="jibHold", active=False, components=[
        comp("RectTransform", sizeDelta=[10, 10]),
        comp("Slider", interactable=False, minValue=0, maxValue=1, wholeNumbers=True, value=1)])))
    return level


if __name__ == "__main__":
    build().write()
