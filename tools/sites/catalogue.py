"""What the site library holds: every prop's prefab folder, size and colliders.

Plain Python (no Blender), read by tools/models/props/props.py (which checks each model against
its size) and tools/sites/make_library.py (which writes the prefabs). docs/sites.md lists the
same. Sizes are the model's extents in metres, x (width) by y (height) by z (depth), measured
from its origin (on the ground in the middle of the footprint unless `origin` says otherwise).

Colliders are static boxes (centre, size) where a machine may run into the prop; small light
things (cones, posts) and pieces out of reach have none.
"""

# name: folder, size (x, y, z), colliders [(centre, size)], what it is, where the origin is
PROPS = {
    # traffic and safety
    "Cone": ("traffic", (0.4, 0.75, 0.4), [], "traffic cone", None),
    "RoadPost": ("traffic", (0.15, 1.0, 0.15), [], "roadside delineator post with a reflector",
                 None),
    "BarrierPlastic": ("traffic", (2.0, 1.0, 0.5), [((0, 0.5, 0), (2.0, 1.0, 0.5))],
                       "red and white water-filled barrier; joins every 2 m along x", None),
    "BarrierConcrete": ("traffic", (3.0, 0.8, 0.6), [((0, 0.4, 0), (3.0, 0.8, 0.6))],
                        "concrete safety barrier; joins every 3 m along x", None),
    "BarrierBoard": ("traffic", (2.0, 1.0, 0.7), [((0, 0.5, 0), (2.0, 1.0, 0.3))],
                     "road-works board on A-frame legs, red and white stripes", None),
    # curved road and track pieces (ground surfaces drawn as models)
    "RoadCurveRight": ("ground", (24.4, 0.0, 24.4), [],
                       "a quarter turn of the road to the right, 32 m along its centre line; "
                       "it ends at [20.37, 0, 20.37] heading +x (the next piece there with "
                       "rotation [0, 90, 0])", "the start of its centre line, heading +z"),
    "RoadCurveLeft": ("ground", (24.4, 0.0, 24.4), [],
                      "a quarter turn of the road to the left, 32 m along its centre line; it "
                      "ends at [-20.37, 0, 20.37] heading -x (rotation [0, -90, 0])",
                      "the start of its centre line, heading +z"),
    "RoadBendRight": ("ground", (12.8, 0.0, 17.2), [],
                      "an eighth of a turn of the road to the right, 16 m along its centre "
                      "line; it ends at [5.97, 0, 14.41] heading 45 degrees to the right",
                      "the start of its centre line, heading +z"),
    "RoadBendLeft": ("ground", (12.8, 0.0, 17.2), [],
                     "an eighth of a turn of the road to the left, 16 m along its centre "
                     "line; it ends at [-5.97, 0, 14.41] heading 45 degrees to the left",
                     "the start of its centre line, heading +z"),
    "TrackCurveRight": ("ground", (18.3, 0.0, 18.3), [],
                        "a quarter turn of the dirt track to the right, 24 m along its centre "
                        "line; it ends at [15.28, 0, 15.28] heading +x",
                        "the start of its centre line, heading +z"),
    "TrackCurveLeft": ("ground", (18.3, 0.0, 18.3), [],
                       "a quarter turn of the dirt track to the left, 24 m along its centre "
                       "line; it ends at [-15.28, 0, 15.28] heading -x",
                       "the start of its centre line, heading +z"),
    # fences
    "FenceMesh": ("fences", (3.0, 2.0, 0.6), [((0, 1.0, 0), (3.0, 2.0, 0.2))],
                  "temporary mesh fence panel on rubber feet; joins every 3 m along x", None),
    "FenceMeshRun": ("fences", (12.0, 2.0, 0.6), [((0, 1.0, 0), (12.0, 2.0, 0.2))],
                     "four mesh fence panels in one piece (one draw for 12 m); joins every "
                     "12 m along x", None),
    "FenceHoarding": ("fences", (3.0, 2.0, 0.5), [((0, 1.0, 0), (3.0, 2.0, 0.3))],
                      "solid blue site hoarding, braced behind (-z); joins every 3 m", None),
    "FenceHoardingRun": ("fences", (12.0, 2.0, 0.5), [((0, 1.0, 0), (12.0, 2.0, 0.3))],
                         "four hoarding panels in one piece; joins every 12 m along x", None),
    # cabins, containers, buildings
    "SiteCabin": ("buildings", (6.0, 2.85, 3.2), [((0, 1.3, 0), (6.0, 2.6, 2.5))],
                  "site office cabin, 2.5 m deep; windows, door and steps (0.7 m) on its front (+z)",
                  "the middle of the cabin, without its steps"),
    "ToiletCabin": ("buildings", (1.3, 2.4, 1.3), [((0, 1.2, 0), (1.2, 2.4, 1.2))],
                    "portable toilet, door to +z", None),
    "ContainerRed": ("buildings", (6.0, 2.5, 2.5), [((0, 1.25, 0), (6.0, 2.5, 2.5))],
                     "shipping container, doors to +x", None),
    "ContainerBlue": ("buildings", (6.0, 2.5, 2.5), [((0, 1.25, 0), (6.0, 2.5, 2.5))],
                      "shipping container, doors to +x", None),
    "ContainerGreen": ("buildings", (6.0, 2.5, 2.5), [((0, 1.25, 0), (6.0, 2.5, 2.5))],
                       "shipping container, doors to +x", None),
    "Skip": ("buildings", (4.0, 1.7, 1.9), [((0, 0.75, 0), (3.6, 1.5, 1.9))],
             "yellow waste skip with rubble", None),
    "BuildingFrame": ("buildings", (16.0, 10.6, 13.0),
                      [((0, 5.0, 0), (16.0, 10.0, 12.0)), ((0, 5.0, 6.6), (15.4, 10.0, 1.2))],
                      "building under construction: three floors, walls going up, "
                      "scaffolding on its front (+z)", "the middle of the building, "
                      "without the 1 m of scaffolding in front"),
    "TowerCrane": ("buildings", (6.0, 42.0, 52.4),
                   [((0, 0.5, 0), (6.0, 1.0, 6.0)), ((0, 17.5, 0), (1.8, 33.0, 1.8))],
                   "tower crane for the background, jib to +z (40 m), counter-jib to -z",
                   "the middle of the mast's base"),
    # materials
    "PipeConcrete": ("materials", (2.0, 1.0, 1.0), [((0, 0.5, 0), (2.0, 1.0, 1.0))],
                     "concrete pipe lying along x", None),
    "PipeStack": ("materials", (2.0, 1.9, 2.0), [((0, 0.95, 0), (2.0, 1.9, 2.0))],
                  "three concrete pipes stacked", None),
    "PipeBundle": ("materials", (6.0, 0.65, 1.0), [((0, 0.32, 0), (6.0, 0.65, 1.0))],
                   "six orange plastic pipes on timbers, along x", None),
    "Pallet": ("materials", (1.2, 0.15, 0.8), [], "empty pallet", None),
    "PalletStack": ("materials", (1.25, 0.75, 0.85), [((0, 0.37, 0), (1.2, 0.75, 0.8))],
                    "five empty pallets", None),
    "PalletBricks": ("materials", (1.2, 1.0, 0.8), [((0, 0.5, 0), (1.2, 1.0, 0.8))],
                     "bricks on a pallet", None),
    "PalletSacks": ("materials", (1.2, 0.75, 0.8), [((0, 0.37, 0), (1.2, 0.75, 0.8))],
                    "cement sacks on a pallet", None),
    "Barrel": ("materials", (0.6, 0.9, 0.6), [((0, 0.45, 0), (0.6, 0.9, 0.6))],
               "blue steel drum", None),
    "TimberStack": ("materials", (4.0, 0.7, 1.2), [((0, 0.35, 0), (4.0, 0.7, 1.2))],
                    "sawn timber on bearers, along x", None),
    "PileGravel": ("materials", (5.0, 1.6, 5.0), [((0, 0.5, 0), (3.0, 1.0, 3.0))],
                   "heap of gravel (its collider is the firm core)", None),
    "PileSand": ("materials", (5.0, 1.6, 5.0), [((0, 0.5, 0), (3.0, 1.0, 3.0))],
                 "heap of sand (its collider is the firm core)", None),
    "PileSnow": ("materials", (5.0, 1.6, 5.0), [((0, 0.5, 0), (3.0, 1.0, 3.0))],
                 "heap of cleared snow (its collider is the firm core)", None),
    "PileDirt": ("materials", (6.0, 2.0, 6.0), [((0, 0.6, 0), (3.6, 1.2, 3.6))],
                 "heap of dug earth (its collider is the firm core)", None),
    # nature
    "TreeConifer": ("nature", (4.0, 9.0, 4.0), [((0, 1.5, 0), (0.6, 3.0, 0.6))],
                    "fir tree (the trunk collides)", None),
    "TreeBroadleaf": ("nature", (4.8, 7.6, 4.7), [((0, 1.5, 0), (0.6, 3.0, 0.6))],
                      "leafy tree (the trunk collides)", None),
    "Bush": ("nature", (2.0, 1.25, 1.7), [], "low bush, drive-through", None),
    "RockSmall": ("nature", (1.0, 0.8, 1.0), [((0, 0.35, 0), (0.8, 0.7, 0.8))], "rock",
                  None),
    "RockLarge": ("nature", (3.0, 2.1, 2.8), [((0, 1.0, 0), (2.6, 2.0, 2.4))], "boulder", None),
    "RockCluster": ("nature", (3.6, 1.6, 3.2), [((-0.4, 0.7, -0.2), (3.0, 1.4, 2.6))],
                    "three boulders together", None),
    # lamps and signs
    "StreetLamp": ("signs", (0.4, 8.0, 2.2), [((0, 2.0, 0), (0.4, 4.0, 0.4))],
                   "street lamp, its arm and light reaching to +z", "the foot of the pole"),
    "SignWarning": ("signs", (0.9, 2.3, 0.12), [((0, 1.0, 0), (0.15, 2.0, 0.15))],
                    "warning triangle with an exclamation mark on a post, facing +z", None),
    "SignChevronRight": ("signs", (1.0, 1.7, 0.16), [((0, 0.85, 0), (1.0, 1.7, 0.15))],
                         "red chevron board pointing to its reader's right, facing +z: the "
                         "route turns right here", None),
    "SignChevronLeft": ("signs", (1.0, 1.7, 0.16), [((0, 0.85, 0), (1.0, 1.7, 0.15))],
                        "red chevron board pointing to its reader's left, facing +z", None),
    "SignSiteBoard": ("signs", (3.0, 3.0, 0.15), [((0, 1.5, 0), (3.0, 3.0, 0.2))],
                      "site board on two posts, facing +z", None),
}


def check_size(name, lo, hi, tolerance=0.25):
    """Differences between a built model's extents and its listed size ("" when none)."""
    want = PROPS[name][1]
    faults = []
    for axis, (a, b, w) in enumerate(zip(lo, hi, want)):
        if abs((b - a) - w) > tolerance:
            faults.append("%s is %.2f m, listed %.2f m" % ("xyz"[axis], b - a, w))
    if lo[1] < -0.2:
        faults.append("reaches %.2f m below its origin" % lo[1])
    return "; ".join(faults)
