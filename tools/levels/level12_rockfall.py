"""Level index 12, the rockfall on the pass: the mountain road is closed where the cliff came down
onto it (a car lies crushed at the verge); the crane cutter starts its saw and runs it into each
of the six boulders on the road, round the bends, until the way is clear.

    python3 tools/levels/level12_rockfall.py

writes assets/prefabs/construction/levels/Level12.json."""

import random

from levelkit import (Level, along, box, camera, comp, ground, level_ui, obj, patch, prefab, prop,
                      renderer, road, start_marker, terrain)
from worksite import posts, route

A = ([0, 0, -12], 0, 44)           # the straight from the start
BEND_R = [0, 0, 32]                # an eighth to the right ...
BEND_L = [5.97, 0, 46.41]          # ... and back to the left
C = ([11.94, 0, 60.82], 0, 56)     # the straight up the pass
# Where each boulder lies; the saw rides 0.4 m right of the machine's middle.
BOULDERS = [[0, 0, 14], [0, 0, 24], [11.94, 0, 68], [11.94, 0, 76], [11.94, 0, 84],
            [11.94, 0, 92]]
ROCK = dict(texture="rock", color="#b0a898", scale=[20, 15])


def boulder(at, rng):
    """A boulder the saw breaks: the cutter's stone, drawn round."""
    size = [rng.uniform(2.3, 2.7), rng.uniform(1.9, 2.3), rng.uniform(2.1, 2.5)]
    return prefab("prefabs/construction/CutterStone.json", at, rng.uniform(-20, 20), overrides=[
        renderer(primitive="Sphere", size=size, offset=[0, size[1] / 2 - 0.1, 0],
                 textureScale=[1.2, 1.2])])


def build():
    rng = random.Random(12)
    level = Level(12, "the crane cutter saws through the six boulders of the rockfall on the "
                      "pass.", "level12_rockfall.py")
    level.note("A mountain pass: grey ground, the road climbing between rock walls.")
    level.add(ground("dirt", "#a8a49c", (6, 0, 45)))
    level.add(road(A[0], A[1], A[2]))
    level.add(prop("ground/RoadBendRight", BEND_R))
    level.add(prop("ground/RoadBendLeft", BEND_L, 45))
    level.add(road(C[0], C[1], C[2]))

    level.note("Where the machine starts, facing up the pass; its progress badge shows at once.")
    level.add(start_marker())
    level.add(camera("FixedCamera", "fixedCamera", [10, 7, 4], [0, 1, 20]))
    level.add(obj("CutBadge", components=[comp("activeenviormnet")]))

    level.note("The crushed car at the verge, shown by the level's start.")
    level.add(obj("Crash", components=[comp("levelthirteenstart", destroycarModel="@crushedCar")]))
    level.add(prefab("prefabs/construction/WreckedCar.json", [-5.6, 0, 22], 160, id="crushedCar",
                     name="CrushedCar", active=False, scale=[1, 0.7, 1]))

    level.note("The six boulders on the road; the pieces of a broken one are the manager's.")
    for at in BOULDERS:
        level.add(boulder(at, rng))
    level.add(route("RouteToRockfall", [[0, 0, 6], BOULDERS[0]]))
    level.add(route("RouteUpThePass", BOULDERS[1:2] + [[0, 0, 34], BEND_L, [11.94, 0, 60]] +
                    BOULDERS[2:] + [[11.94, 0, 104]]))

    level.note("What came down: rubble along the verges, the scar in the cliff above.")
    for d in range(8, 40, 5):
        level.add(prop("nature/RockSmall", along(A[0], 0, d + 12 + rng.uniform(-1, 1),
                                                 rng.choice((-5, 5)) + rng.uniform(-0.6, 0.6)),
                       rng.uniform(0, 360)))
    for d in range(4, 40, 6):
        level.add(prop("nature/RockSmall", along(C[0], 0, d + rng.uniform(-1, 1),
                                                 rng.choice((-5.2, 5.2))), rng.uniform(0, 360)))
    level.add(prop("nature/RockCluster", [-8, 0, 16], 30),
              prop("nature/RockLarge", [7.5, 0, 26], 110),
              prop("nature/RockCluster", [19, 0, 72], 200),
              prop("nature/RockLarge", [4.5, 0, 80], 20),
              prop("nature/RockCluster", [19.5, 0, 90], 80),
              prop("nature/RockLarge", [5, 0, 96], 150))

    level.note("The road closed behind the start; boards and signs before the rockfall.")
    for x in (-2.5, 2.5):
        level.add(prop("traffic/BarrierBoard", [x, 0, -8]))
    level.add(prop("signs/SignWarning", [4.8, 0, 4], 180),
              prop("signs/SignWarning", [-4.8, 0, 54], 225),
              prop("signs/SignChevronRight", [-5, 0, 35], 180),
              prop("signs/SignChevronLeft", [17, 0, 50], 225),
              prop("traffic/Cone", [-2, 0, 9]), prop("traffic/Cone", [2, 0, 9]),
              prop("traffic/BarrierConcrete", [-4.6, 0, 62], 90),
              prop("traffic/BarrierConcrete", [-4.6, 0, 65], 90))
    level.add(*posts(A[0], 0, 44, step=10, first=10))
    level.add(*posts(C[0], 0, 56, step=10, first=46))

    level.note("The road crew's lay-by at the start: cabin, the truck for the rock, stores.")
    level.add(patch("Gravel", [-11, 0, 2], [10, 16]),
              prop("buildings/SiteCabin", [-12, 0, -2], 90),
              prop("buildings/ToiletCabin", [-10, 0, 6], 90),
              prop("materials/Barrel", [-8, 0, -5]),
              prop("signs/SignSiteBoard", [6.2, 0, -4], 200),
              obj("RockTruck", pos=[17.5, 0, 104], rot=[0, 180, 0], components=[
                  comp("ModelRenderer", model="models/machines/DumpTruck.glb"),
                  comp("BoxCollider", center=[0, 1.6, 0], size=[2.5, 3.2, 8])]))

    level.note("The pass: rock walls on both sides, its head beyond the rockfall, a slope behind.")
    for z in (-20, 20, 60, 100):
        level.add(terrain("HillEdge", [-16, 0, z], -90, **ROCK))
    for z in (-20, 20, 60, 100):
        level.add(terrain("HillEdge", [28, 0, z], 90, **ROCK))
    level.add(terrain("HillEdge", [-8, 0, 118], 0, **ROCK),
              terrain("HillEdge", [32, 0, 118], 0, **ROCK),
              terrain("HillEdge", [6, 0, -22], 180))
    for z in range(-6, 110, 9):
        level.add(prop("nature/TreeConifer", [-13.5 + rng.uniform(-1, 1), 0, z],
                       rng.uniform(0, 360)))
    level.add(level_ui())
    return level


if __name__ == "__main__":
    build().write()
