"""The site props: one function per model, each writing assets/models/props/NAME.glb.

    blender -b --python-exit-code 1 -P tools/models/props/props.py            # every prop
    blender -b --python-exit-code 1 -P tools/models/props/props.py -- Cone Pallet

Axes are the game's: x right, y up, z the way the prop faces (signs and cabins show their
front to +z). Origins are on the ground in the middle of the footprint. Sizes (metres) are
listed in docs/sites.md; keep them round when a prop changes.
"""

import math
import os
import sys

from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "sites"))

import catalogue  # noqa: E402
import kit  # noqa: E402
from kit import Prop  # noqa: E402

PROPS = {}


def prop(fn):
    PROPS[fn.__name__] = fn
    return fn


# -- traffic and safety ------------------------------------------------------------------------

@prop
def Cone(p):
    """Traffic cone, 0.4 x 0.75 x 0.4."""
    p.box((0.4, 0.04, 0.4), (0, 0.02, 0), "black", skip=("-y",))
    p.cylinder(0.16, 0.71, (0, 0.04, 0), "orange", segments=12, top_radius=0.03,
               caps=(False, True))

    def radius(h):
        return 0.16 - 0.13 * (h - 0.04) / 0.71

    for lo, hi in ((0.3, 0.4), (0.5, 0.58)):  # bands round the cone: their ends are inside it
        p.cylinder(radius(lo) + 0.004, hi - lo, (0, lo, 0), "white", segments=12,
                   top_radius=radius(hi) + 0.004, caps=(False, False))


@prop
def RoadPost(p):
    """Roadside delineator post, 0.15 x 1 x 0.15: white with a black band and a reflector."""
    p.box((0.12, 1.0, 0.12), (0, 0.5, 0), "white")
    p.box((0.125, 0.22, 0.125), (0, 0.78, 0), "black")
    p.box((0.06, 0.12, 0.01), (0, 0.78, 0.065), "orange")


@prop
def BarrierPlastic(p):
    """Water-filled plastic barrier, 2 x 1 x 0.5, red with a white top."""
    profile = [(-0.25, 0), (0.25, 0), (0.2, 0.25), (0.12, 0.72), (0.12, 1.0), (-0.12, 1.0),
               (-0.12, 0.72), (-0.2, 0.25)]
    p.prism(profile, 1.96, (0, 0, 0), "red", rotation=(0, 90, 0))
    top = [(x * 1.04, y) for x, y in profile if y >= 0.72]
    top = [(-0.125, 0.8), (0.125, 0.8), (0.125, 1.005), (-0.125, 1.005)]
    p.prism(top, 1.97, (0, 0, 0), "white", rotation=(0, 90, 0))
    for x in (-0.99, 0.99):  # the couplings at each end
        p.box((0.03, 0.16, 0.16), (x, 0.9, 0), "dark_steel")


@prop
def BarrierConcrete(p):
    """Concrete safety barrier, 3 x 0.8 x 0.6."""
    profile = [(-0.3, 0), (0.3, 0), (0.3, 0.08), (0.2, 0.25), (0.09, 0.8), (-0.09, 0.8),
               (-0.2, 0.25), (-0.3, 0.08)]
    p.prism(profile, 3.0, (0, 0, 0), "concrete", rotation=(0, 90, 0))
    for x in (-1.2, 1.2):  # lifting slots
        p.box((0.3, 0.06, 0.62), (x, 0.04, 0), "concrete_dark")


@prop
def BarrierBoard(p):
    """Road-works barrier board on two A-frame legs, 2 x 1 x 0.6, red and white stripes."""
    for x in (-0.85, 0.85):
        p.beam((x, 1.0, 0), (x, 0, 0.3), 0.05, "dark_steel")
        p.beam((x, 1.0, 0), (x, 0, -0.3), 0.05, "dark_steel")
        p.box((0.1, 0.05, 0.7), (x, 0.025, 0), "rubber")
    stripes = 8
    width = 2.0 / stripes
    for i in range(stripes):
        x = -1.0 + width * (i + 0.5)
        p.box((width, 0.25, 0.03), (x, 0.82, 0.04), "red" if i % 2 == 0 else "white")
    p.box((2.0, 0.04, 0.02), (0, 0.68, 0.04), "dark_steel")


# -- fences ------------------------------------------------------------------------------------

def joints(count, w=3.0):
    """The joints of a line of `count` panels `w` long, centred on the origin, from its left
    end: (x, inward), inward +1 at the left end and -1 at the right (the way in from the end),
    0 where two panels meet and share what stands there."""
    x0 = -w * count / 2
    return [(x0 + w * i, 1 if i == 0 else -1 if i == count else 0) for i in range(count + 1)]


def fence_panels(p, count):
    """`count` mesh panels in a line along x, each 3 m long and 2 m high, centred on the
    origin. Where two panels meet, their posts are clamped together on one shared foot, so the
    rails and the level wires of a line run through in one piece."""
    w, h = 3.0, 2.0
    x0, x1 = -w * count / 2, w * count / 2
    for x, inward in joints(count, w):
        post_w = 0.044 if inward else 0.104  # at a joint, two posts side by side
        p.box((post_w, h - 0.12, 0.044), (x + inward * 0.03, 0.12 + (h - 0.12) / 2, 0),
              "galvanised", skip=("-y", "+y"))
        p.box((0.22 if inward else 0.44, 0.12, 0.6), (x + inward * 0.11, 0.06, 0), "rubber",
              skip=("-y",))
    for y in (h - 0.03, 0.18):
        p.tube(0.02, (x0, y, 0), (x1, y, 0), "galvanised", segments=5, ends=False)
    for j in range(1, 5):
        y = 0.18 + (h - 0.21) * j / 5
        p.beam((x0, y, 0), (x1, y, 0), 0.014, "galvanised", ends=False)
    # The upright wires are three-sided, a quarter fewer triangles than square: a flat card
    # would vanish seen along the line, as a fence beside a route is.
    bars = 8
    for panel in range(count):
        for i in range(1, bars):
            x = x0 + w * panel + w * i / bars
            p.tube(0.011, (x, 0.18, 0), (x, h - 0.03, 0), "galvanised", segments=3, ends=False)


@prop
def FenceMesh(p):
    """Temporary mesh fence panel, 3 x 2 x 0.6 with its feet; panels join every 3 m."""
    fence_panels(p, 1)


@prop
def FenceMeshRun(p):
    """Four mesh fence panels in a line, 12 x 2 x 0.6: one piece to draw for 12 m of fence."""
    fence_panels(p, 4)


def hoarding_panels(p, count):
    """`count` 3 m hoarding panels in a line along x, centred on the origin: a blue face with
    a white band, posts and braces behind (-z). The faces and bands of a line are one board
    each, and two panels that meet share their post, brace and foot."""
    w = 3.0
    x0, x1 = -w * count / 2, w * count / 2
    p.block(x0, x1, 0.0, 2.0, 0.06, 0.10, "blue", skip=("-y",))
    p.block(x0, x1, 1.55, 1.75, 0.0575, 0.1025, "white")
    for x, inward in joints(count, w):
        post_x = x + inward * 0.05
        # The post's front is against the board, its foot in the ground.
        p.box((0.1 if inward else 0.2, 2.05, 0.1), (post_x, 1.02, 0.0), "wood_dark",
              skip=("-y", "+z"))
        p.beam((post_x, 1.4, -0.02), (post_x, 0.0, -0.25), 0.07, "wood_dark", ends=False)
        p.box((0.3 if inward else 0.6, 0.12, 0.5), (x + inward * 0.15, 0.06, -0.1),
              "concrete_dark", skip=("-y",))


@prop
def FenceHoarding(p):
    """Solid site hoarding, 3 x 2 x 0.5: a blue face with a white band, posts behind (-z)."""
    hoarding_panels(p, 1)


@prop
def FenceHoardingRun(p):
    """Four hoarding panels in a line, 12 x 2 x 0.5."""
    hoarding_panels(p, 4)


# -- cabins and containers ---------------------------------------------------------------------

@prop
def SiteCabin(p):
    """Site office cabin, 6 x 2.6 x 2.5: windows and a door on its front (+z), steps."""
    w, h, d = 6.0, 2.6, 2.5
    p.block(-w / 2, w / 2, 0.15, h - 0.1, -d / 2, d / 2, "cabin")
    p.block(-w / 2 - 0.02, w / 2 + 0.02, 0, 0.18, -d / 2 - 0.02, d / 2 + 0.02, "blue")
    p.block(-w / 2 - 0.03, w / 2 + 0.03, h - 0.14, h, -d / 2 - 0.03, d / 2 + 0.03, "blue")
    for x in (-w / 2, w / 2):
        for z in (-d / 2, d / 2):
            p.box((0.14, h, 0.14), (x, h / 2, z), "blue")
    for x in (-1.9, 0.2, 1.9):  # front windows
        p.block(x - 0.6, x + 0.6, 1.1, 2.0, d / 2, d / 2 + 0.03, "glass")
        p.block(x - 0.65, x + 0.65, 1.05, 1.1, d / 2, d / 2 + 0.05, "white")
    p.block(-2.9, -2.85, 1.2, 1.9, -0.5, 0.5, "glass")  # window at the left end
    door_x = 1.2 - 0.15 - 0.05
    p.block(door_x - 0.45 + 0.0, door_x + 0.45, 0.2, 2.2, d / 2, d / 2 + 0.04, "blue")
    p.box((0.04, 0.04, 0.08), (door_x + 0.3, 1.1, d / 2 + 0.06), "steel")
    for i, (y, z) in enumerate(((0.16, d / 2 + 0.5), (0.32, d / 2 + 0.25))):
        p.block(door_x - 0.5, door_x + 0.5, y - 0.04, y, d / 2 + 0.02, z + 0.15, "dark_steel")
    p.tube(0.05, (w / 2 - 0.4, h, -0.5), (w / 2 - 0.4, h + 0.25, -0.5), "steel")  # vent


@prop
def ToiletCabin(p):
    """Portable toilet, 1.2 x 2.4 x 1.2, its door to +z."""
    p.block(-0.6, 0.6, 0.0, 2.2, -0.6, 0.6, "blue")
    p.block(-0.64, 0.64, 2.2, 2.4, -0.64, 0.64, "white")
    p.block(-0.45, 0.45, 0.1, 2.0, 0.6, 0.62, "blue")
    p.block(-0.3, 0.3, 1.75, 1.85, 0.6, 0.63, "white")
    p.box((0.05, 0.12, 0.05), (0.35, 1.1, 0.64), "white")


def container(p, colour):
    """Shipping container, 6 x 2.5 x 2.5, its doors to +x."""
    w, h, d = 6.0, 2.5, 2.5
    p.block(-w / 2 + 0.05, w / 2 - 0.05, 0.05, h - 0.05, -d / 2 + 0.05, d / 2 - 0.05, colour,
            skip=("-y",))
    ribs = 22
    for i in range(ribs):
        x = -w / 2 + 0.25 + (w - 0.5) * (i + 0.5) / ribs
        for z, wall in ((-d / 2 + 0.03, "+z"), (d / 2 - 0.03, "-z")):
            # Only the rib's face and sides stand out of the wall.
            p.box((0.12, h - 0.3, 0.06), (x, h / 2, z), colour, skip=(wall, "-y", "+y"))
    for x in (-w / 2 + 0.08, w / 2 - 0.08):  # corner posts and rails
        for z in (-d / 2 + 0.08, d / 2 - 0.08):
            p.box((0.16, h, 0.16), (x, h / 2, z), "dark_steel")
    for y in (0.08, h - 0.08):
        for z in (-d / 2 + 0.08, d / 2 - 0.08):
            p.box((w, 0.16, 0.16), (0, y, z), "dark_steel")
        for x in (-w / 2 + 0.08, w / 2 - 0.08):
            p.box((0.16, 0.16, d), (x, y, 0), "dark_steel")
    for z in (-0.6, -0.35, 0.35, 0.6):  # door bars
        p.box((0.04, h - 0.3, 0.04), (w / 2 - 0.02, h / 2, z), "steel")
    p.box((0.02, h - 0.3, 0.02), (w / 2 - 0.06, h / 2, 0), "black")


@prop
def ContainerRed(p):
    container(p, "container_red")


@prop
def ContainerBlue(p):
    container(p, "container_blue")


@prop
def ContainerGreen(p):
    container(p, "container_green")


@prop
def Skip(p):
    """Waste skip, 4 x 1.5 x 2, yellow, with rubble in it."""
    p.prism([(-1.6, 0.1), (1.6, 0.1), (2.0, 1.5), (-2.0, 1.5)], 1.9, (0, 0, 0), "yellow")
    p.box((3.2, 0.1, 1.6), (0, 0.05, 0), "dark_steel")
    p.sphere((3.4, 0.6, 1.6), (0, 1.42, 0), "concrete_dark", roughness=0.15, flat_bottom=0)
    for x in (-1.9, 1.9):
        p.box((0.1, 0.3, 0.2), (x, 1.25, 0.85), "dark_steel")
        p.box((0.1, 0.3, 0.2), (x, 1.25, -0.85), "dark_steel")


# -- pipes, pallets, materials -----------------------------------------------------------------

def concrete_pipe(p, centre, length=2.0, radius=0.5):
    cx, cy, cz = centre
    p.tube(radius, (cx - length / 2, cy, cz), (cx + length / 2, cy, cz), "concrete", segments=16)
    for x, out in ((cx - length / 2 - 0.005, -1), (cx + length / 2 + 0.005, 1)):
        p.disc(radius - 0.1, (x, cy, cz), (out, 0, 0), "rubber", segments=16)  # the bore


@prop
def PipeConcrete(p):
    """Concrete pipe lying along x, 2 x 1 x 1."""
    concrete_pipe(p, (0, 0.5, 0))


@prop
def PipeStack(p):
    """Three concrete pipes, two below and one on top, 2 x 1.9 x 2."""
    concrete_pipe(p, (0, 0.5, -0.5))
    concrete_pipe(p, (0, 0.5, 0.5))
    concrete_pipe(p, (0, 0.5 + math.sqrt(0.75), 0))
    for z in (-0.95, 0.95):
        p.box((0.12, 0.2, 0.1), (0.0, 0.1, z), "wood_dark")


@prop
def PipeBundle(p):
    """Six plastic pipes on two timbers, 6 x 0.8 x 1, lying along x."""
    for x in (-2.0, 2.0):
        p.box((0.15, 0.12, 1.0), (x, 0.06, 0), "wood_dark")
    r = 0.14
    rows = [(-0.3, 0.0, 0.3), (-0.15, 0.15)]
    for row, zs in enumerate(rows):
        y = 0.12 + r + row * r * 1.75
        for z in zs:
            p.tube(r, (-3.0, y, z), (3.0, y, z), "orange", segments=10)


def pallet(p, y=0.0):
    """A 1.2 x 0.15 x 0.8 pallet with its top at y + 0.15."""
    for z in (-0.35, 0.0, 0.35):  # on the ground or on the top boards of another pallet
        p.box((1.2, 0.022, 0.1), (0, y + 0.011, z), "wood", skip=("-y",))
        for x in (-0.55, 0.0, 0.55):
            p.box((0.1, 0.08, 0.1), (x, y + 0.062, z), "wood_dark", skip=("-y", "+y"))
    for x in (-0.55, 0.0, 0.55):
        p.box((0.12, 0.022, 0.8), (x, y + 0.113, 0), "wood")
    for i in range(5):
        z = -0.35 + 0.175 * i
        p.box((1.2, 0.022, 0.1), (0, y + 0.139, z), "wood")


@prop
def Pallet(p):
    """Empty pallet, 1.2 x 0.15 x 0.8."""
    pallet(p)


@prop
def PalletStack(p):
    """Five empty pallets, 1.2 x 0.75 x 0.8."""
    for i in range(5):
        with p.group((0.02 * ((i * 7) % 3 - 1), 0, 0.02 * ((i * 5) % 3 - 1))):
            pallet(p, 0.15 * i)


@prop
def PalletBricks(p):
    """Bricks on a pallet, 1.2 x 1 x 0.8: four layers with a seam between each."""
    pallet(p)
    for layer in range(4):
        y = 0.15 + layer * 0.21
        p.box((1.14, 0.2, 0.76), (0, y + 0.1, 0), "brick")
        p.box((1.15, 0.012, 0.77), (0, y + 0.205, 0), "concrete")


@prop
def PalletSacks(p):
    """Cement sacks on a pallet, 1.2 x 0.75 x 0.8: three layers of rounded sacks."""
    pallet(p)
    for layer in range(3):
        y = 0.15 + layer * 0.2
        turned = layer % 2 == 1
        for i in range(3):
            off = -0.4 + 0.4 * i
            size = (0.38, 0.2, 0.78) if not turned else (1.18, 0.2, 0.25)
            centre = (off, y + 0.1, 0) if not turned else (0, y + 0.1, off * 0.65)
            p.sphere(size, centre, "sack", subdivisions=2, roughness=0.03)


@prop
def Barrel(p):
    """Steel drum, 0.6 x 0.9 x 0.6, blue."""
    p.cylinder(0.29, 0.88, (0, 0, 0), "blue", segments=14)
    for y in (0.3, 0.6):
        p.cylinder(0.3, 0.03, (0, y, 0), "blue", segments=14)
    p.cylinder(0.295, 0.02, (0, 0.88, 0), "dark_steel", segments=14)


@prop
def TimberStack(p):
    """Sawn timber on bearers, 4 x 0.7 x 1.2, lying along x."""
    for x in (-1.5, 0.0, 1.5):
        p.box((0.12, 0.1, 1.2), (x, 0.05, 0), "wood_dark")
    for layer in range(4):
        y = 0.1 + layer * 0.15
        for i in range(6):
            z = -0.5 + 0.2 * i
            p.box((4.0 - 0.05 * ((i + layer) % 3), 0.14, 0.18), (0, y + 0.07, z), "wood")


def heap(p, diameter, height, key):
    p.sphere((diameter, height * 2, diameter), (0, 0, 0), key, subdivisions=3, roughness=0.06,
             flat_bottom=0.0)


@prop
def PileGravel(p):
    """Heap of gravel, 5 x 1.6 x 5."""
    heap(p, 5.0, 1.6, "gravel")


@prop
def PileSand(p):
    """Heap of sand, 5 x 1.6 x 5."""
    heap(p, 5.0, 1.6, "sand")


@prop
def PileSnow(p):
    """Heap of cleared snow, 5 x 1.6 x 5."""
    heap(p, 5.0, 1.6, "snow")


@prop
def PileDirt(p):
    """Heap of dug earth, 6 x 2 x 6."""
    heap(p, 6.0, 2.0, "dirt")


# -- nature ------------------------------------------------------------------------------------

@prop
def TreeConifer(p):
    """Fir tree, 4 x 9 x 4."""
    # The trunk's ends are in the ground and inside the lowest tier; the tips are too thin
    # for their tops to show.
    p.cylinder(0.18, 2.0, (0, 0, 0), "bark", segments=7, caps=(False, False))
    # The lowest tier's underside is below the eye of any camera that looks at a site.
    for i, (y, r, h) in enumerate(((1.3, 2.0, 3.6), (3.4, 1.6, 3.2), (5.4, 1.1, 3.6))):
        p.flat(p.cylinder(r, h, (0, y, 0), "foliage_dark" if i != 1 else "foliage",
                          segments=8, top_radius=0.05, caps=(i > 0, False)))


@prop
def TreeBroadleaf(p):
    """Leafy tree, 5 x 8 x 5."""
    p.cylinder(0.22, 3.2, (0, 0, 0), "bark", segments=7, top_radius=0.15, caps=(False, True))
    p.beam((0, 2.6, 0), (0.9, 3.8, 0.2), 0.14, "bark")
    p.sphere((4.2, 3.6, 4.2), (0, 5.2, 0), "foliage", subdivisions=2, roughness=0.12)
    p.sphere((2.8, 2.6, 2.8), (1.1, 4.5, 0.6), "foliage_light", subdivisions=2, roughness=0.12)
    p.sphere((2.6, 2.4, 2.6), (-1.0, 6.3, -0.4), "foliage_dark", subdivisions=2,
             roughness=0.12)


@prop
def Bush(p):
    """Low bush, 2 x 1.2 x 2."""
    p.sphere((1.8, 1.4, 1.6), (0.1, 0.55, 0), "foliage", subdivisions=2, roughness=0.15)
    p.sphere((1.2, 1.0, 1.2), (-0.45, 0.45, 0.3), "foliage_light", subdivisions=2,
             roughness=0.15)


@prop
def RockSmall(p):
    """Rock, 1 x 0.7 x 1."""
    p.sphere((1.0, 1.4, 0.9), (0, 0.07, 0), "rock", subdivisions=2, roughness=0.18,
             flat_bottom=-0.05)


@prop
def RockLarge(p):
    """Boulder, 3 x 2 x 3."""
    p.sphere((3.0, 2.6, 2.6), (0, 0.65, 0), "rock", subdivisions=2, roughness=0.16,
             flat_bottom=-0.25)


@prop
def RockCluster(p):
    """Three boulders together, 4 x 1.8 x 4."""
    p.sphere((2.4, 2.2, 2.2), (-0.6, 0.55, -0.3), "rock", subdivisions=2, roughness=0.16,
             flat_bottom=-0.22)
    p.sphere((1.7, 1.6, 1.5), (1.0, 0.35, 0.6), "rock_dark", subdivisions=2, roughness=0.18,
             flat_bottom=-0.2)
    p.sphere((1.1, 1.0, 1.0), (0.4, 0.2, -1.3), "rock", subdivisions=2, roughness=0.2,
             flat_bottom=-0.2)


# -- curved pieces of road and track ---------------------------------------------------------------

ROAD_Y = 0.04  # as the straight Road and TrackDirt prefabs lie


def curve(p, key, width, radius, degrees, repeat, direction, segments):
    """A curved piece starting at the origin heading +z, turning right (`direction` +1, to +x)
    or left (-1) round a centre line of `radius`; the texture repeats every `repeat` metres
    along it, across its whole width once."""
    left, right, along = [], [], []
    cx = radius * direction  # the turn's centre, beside the start
    for i in range(segments + 1):
        t = math.radians(degrees) * i / segments
        for edge, offset in ((left, -width / 2), (right, width / 2)):
            r = radius - offset * direction  # the edge on the inside has the smaller radius
            edge.append((cx - direction * r * math.cos(t), ROAD_Y, r * math.sin(t)))
        along.append(radius * t / repeat)
    p.strip(left, right, along, key)


# Centre-line radii that make each piece a whole number of texture repeats long.
ROAD_RADIUS = 64 / math.pi    # 90 degrees: 32 m; 45 degrees: 16 m (8 m a repeat)
TRACK_RADIUS = 48 / math.pi   # 90 degrees: 24 m (6 m a repeat)


@prop
def RoadCurveRight(p):
    """A quarter turn of the two-lane road to the right: 32 m along its centre line."""
    curve(p, "road", 8.0, ROAD_RADIUS, 90, 8.0, 1, 16)


@prop
def RoadCurveLeft(p):
    """A quarter turn of the two-lane road to the left: 32 m along its centre line."""
    curve(p, "road", 8.0, ROAD_RADIUS, 90, 8.0, -1, 16)


@prop
def RoadBendRight(p):
    """An eighth of a turn of the road to the right: 16 m along its centre line."""
    curve(p, "road", 8.0, ROAD_RADIUS, 45, 8.0, 1, 8)


@prop
def RoadBendLeft(p):
    """An eighth of a turn of the road to the left: 16 m along its centre line."""
    curve(p, "road", 8.0, ROAD_RADIUS, 45, 8.0, -1, 8)


@prop
def TrackCurveRight(p):
    """A quarter turn of the dirt track to the right: 24 m along its centre line."""
    curve(p, "dirt_track", 6.0, TRACK_RADIUS, 90, 6.0, 1, 12)


@prop
def TrackCurveLeft(p):
    """A quarter turn of the dirt track to the left: 24 m along its centre line."""
    curve(p, "dirt_track", 6.0, TRACK_RADIUS, 90, 6.0, -1, 12)


# -- big background pieces ---------------------------------------------------------------------

@prop
def BuildingFrame(p):
    """Building under construction, 16 x 11 x 12: three concrete floors on columns, walls
    going up, scaffolding along its front (+z), rebar on top."""
    w, d, storey = 16.0, 12.0, 3.2
    for level in range(4):
        y = level * storey
        if level < 3:
            p.block(-w / 2, w / 2, y, y + 0.25, -d / 2, d / 2, "concrete",
                    skip=("-y",) if level == 0 else ())
        else:
            p.block(-w / 2, 0.0, y, y + 0.25, -d / 2, d / 2, "concrete")  # half poured
    for level in range(3):
        y = level * storey + 0.25
        for i in range(5):
            for j in range(4):
                x = -w / 2 + 0.3 + (w - 0.6) * i / 4
                z = -d / 2 + 0.3 + (d - 0.6) * j / 3
                if level == 2 and x > 0.5 and j > 0:
                    continue  # the top floor's columns are still going up on that side
                p.box((0.4, storey - 0.25, 0.4), (x, y + (storey - 0.25) / 2, z),
                      "concrete_dark", skip=("-y", "+y"))  # between two floors
    # Walls: block walls along the back and the left end, storey by storey.
    p.block(-w / 2, w / 2, 0.25, storey, -d / 2, -d / 2 + 0.3, "concrete_dark",
            skip=("-y", "+y"))
    p.block(-w / 2, -w / 2 + 0.3, 0.25, storey, -d / 2, d / 2, "concrete_dark",
            skip=("-y", "+y"))
    p.block(-w / 2, 2.0, storey + 0.25, 2 * storey - 1.2, -d / 2, -d / 2 + 0.3, "brick",
            skip=("-y",))
    # Rebar standing out of the columns left unfinished, and on the half-poured roof.
    for i in range(3, 5):
        x = -w / 2 + 0.3 + (w - 0.6) * i / 4
        for j in range(1, 4):
            z = -d / 2 + 0.3 + (d - 0.6) * j / 3
            for dx, dz in ((-0.1, -0.1), (0.1, 0.1)):
                p.box((0.03, 1.2, 0.03), (x + dx, 2 * storey + 0.85, z + dz), "dark_steel",
                      skip=("-y",))
    for k in range(6):
        p.box((0.03, 0.8, 0.03), (0.2, 3 * storey + 0.6, -d / 2 + 1 + k * 2), "dark_steel",
              skip=("-y",))
    # Scaffolding: standards, ledgers and boards along the front.
    front = d / 2 + 1.0
    xs = [-w / 2 + 0.5 + 2.5 * i for i in range(7)]
    for x in xs:
        for z in (d / 2 + 0.2, front):
            p.tube(0.03, (x, 0, z), (x, 3 * storey + 1.0, z), "galvanised", segments=5,
                   ends=False)
    for level in range(1, 4):
        y = level * storey
        for z in (d / 2 + 0.2, front):
            p.tube(0.03, (xs[0], y, z), (xs[-1], y, z), "galvanised", segments=5, ends=False)
        p.tube(0.03, (xs[0], y + 1.0, front), (xs[-1], y + 1.0, front), "galvanised",
               segments=5, ends=False)
        p.block(xs[0], xs[-1], y, y + 0.05, d / 2 + 0.2, front, "wood")
    for a, b in zip(xs[:-1:2], xs[1::2]):  # braces
        p.tube(0.025, (a, 0.2, front), (b, storey, front), "galvanised", segments=5,
               ends=False)
    # Safety mesh on the top lift.
    p.block(xs[0], xs[-1], 2 * storey + 1.5, 3 * storey + 0.9, front + 0.05, front + 0.07,
            "green")


def lattice(p, corners, length, axis, segments, key, bar=0.08):
    """A lattice boom: chords through `corners` along `axis` with a zig-zag on each side. The
    zig-zags are cards in the plane of their side: from far off, where a crane is seen, a
    bar a few centimetres thick shows its face and nothing of its depth. A card is as wide as
    a square bar looks seen across its corner, so the lattice keeps its weight."""
    def at(c, t):
        return tuple(c[k] + axis[k] * t for k in range(3))

    n = len(corners)
    for c in corners:
        p.beam(at(c, 0), at(c, length), bar * 1.4, key, ends=False)
    step = length / segments
    for i in range(n):
        a, b = Vector(corners[i]), Vector(corners[(i + 1) % n])
        across = (b - a).cross(Vector(axis))
        for s in range(segments):
            t0, t1 = s * step, (s + 1) * step
            p.card(at(a, t0), at(b, t0), bar * 1.4, key, normal=across)
            if s % 2 == 0:
                p.card(at(a, t0), at(b, t1), bar * 1.4, key, normal=across)
            else:
                p.card(at(b, t0), at(a, t1), bar * 1.4, key, normal=across)


@prop
def TowerCrane(p):
    """Tower crane for a site's background, 6 x 40 x 6 footprint and height; its jib
    reaches 40 m to +z, its counter-jib 12 m to -z."""
    mast_h, half = 34.0, 0.8
    p.block(-3, 3, 0, 1.0, -3, 3, "concrete")
    lattice(p, [(-half, 1.0, -half), (half, 1.0, -half), (half, 1.0, half), (-half, 1.0, half)],
            mast_h - 1.0, (0, 1, 0), 12, "crane_yellow")
    top = mast_h
    p.block(-1.2, 1.2, top, top + 1.0, -1.2, 1.2, "crane_yellow")   # slewing ring
    p.block(0.9, 2.5, top + 0.2, top + 2.4, 0.2, 2.0, "cabin")      # operator's cab
    p.block(2.5, 2.52, top + 1.0, top + 2.2, 0.4, 1.8, "glass")
    p.block(0.9, 2.5, top + 1.0, top + 2.2, 2.0, 2.02, "glass")
    jib_y = top + 1.0
    s = 0.7
    lattice(p, [(-s, jib_y, 1.2), (s, jib_y, 1.2), (0, jib_y + 1.3, 1.2)], 39.0, (0, 0, 1), 16,
            "crane_yellow", bar=0.06)
    lattice(p, [(-s, jib_y, -1.2), (s, jib_y, -1.2), (0, jib_y + 0.6, -1.2)], 11.0, (0, 0, -1),
            5, "crane_yellow", bar=0.06)
    for k in range(4):  # counterweights
        z = -8.6 - k * 0.9
        p.block(-1.0, 1.0, jib_y - 2.0, jib_y + 0.2, z - 0.4, z + 0.4, "concrete")
    p.block(-0.9, 0.9, jib_y + 0.05, jib_y + 0.7, -6.5, -4.0, "dark_steel")  # winch house
    apex = (0, jib_y + 7.0, 0)
    for x in (-0.6, 0.6):  # the A-frame over the mast
        p.beam((x, jib_y, -1.0), apex, 0.2, "crane_yellow")
        p.beam((x, jib_y, 1.0), apex, 0.2, "crane_yellow")
    p.beam(apex, (0, jib_y + 1.3, 26.0), 0.06, "dark_steel")   # ties
    p.beam(apex, (0, jib_y + 0.6, -12.0), 0.06, "dark_steel")
    trolley_z = 24.0
    p.block(-0.9, 0.9, jib_y - 0.5, jib_y, trolley_z - 0.7, trolley_z + 0.7, "dark_steel")
    hook_y = 14.0
    for x in (-0.2, 0.2):
        p.box((0.03, jib_y - 0.5 - hook_y, 0.03), (x, (jib_y - 0.5 + hook_y) / 2, trolley_z),
              "black")
    p.block(-0.35, 0.35, hook_y - 0.8, hook_y, trolley_z - 0.25, trolley_z + 0.25, "yellow")
    p.box((0.08, 0.5, 0.08), (0, hook_y - 1.05, trolley_z), "dark_steel")


@prop
def StreetLamp(p):
    """Street lamp, 0.5 x 8 x 2: a pole with its arm and lamp reaching to +z."""
    p.cylinder(0.2, 0.5, (0, 0, 0), "concrete_dark", segments=8)
    p.cylinder(0.09, 7.5, (0, 0.5, 0), "galvanised", segments=8, top_radius=0.06)
    p.beam((0, 7.7, 0), (0, 8.0, 1.6), 0.07, "galvanised")
    p.block(-0.2, 0.2, 7.85, 8.05, 1.3, 2.0, "dark_steel")
    p.block(-0.16, 0.16, 7.82, 7.86, 1.36, 1.94, "lamp")


# -- signs -------------------------------------------------------------------------------------

def post(p, height, x=0.0):
    p.tube(0.035, (x, 0, 0), (x, height, 0), "galvanised", segments=8)


@prop
def SignWarning(p):
    """Warning sign on a post, 0.9 x 2.3 x 0.1: a red-edged triangle with an exclamation mark,
    facing +z."""
    post(p, 2.0)
    c = 1.75
    side = 0.9
    hgt = side * math.sqrt(3) / 2

    def triangle(sz):
        h = sz * math.sqrt(3) / 2
        return [(-sz / 2, -h / 3), (sz / 2, -h / 3), (0, 2 * h / 3)]

    p.prism(triangle(side), 0.02, (0, c, 0.05), "red")
    p.prism(triangle(side * 0.72), 0.02, (0, c - hgt * 0.02, 0.06), "white")
    p.box((0.05, 0.2, 0.01), (0, c + 0.04, 0.072), "black")
    p.box((0.05, 0.05, 0.01), (0, c - 0.12, 0.072), "black")


# Whoever reads a sign faces its front (+z) and has the sign's +x on their left: words and
# arrows are laid out with `reader_x = -x`.

def chevron_board(p, direction):
    """`direction` +1 points to the reader's right, -1 to their left."""
    post(p, 1.2, -0.4)
    post(p, 1.2, 0.4)
    p.box((1.0, 0.6, 0.03), (0, 1.4, 0.05), "red")
    for dy in (-1, 1):
        p.beam((0.18 * direction, 1.4 + 0.2 * dy, 0.075), (-0.16 * direction, 1.4, 0.075), 0.08,
               "white", up=(0, 0, 1))


@prop
def SignChevronRight(p):
    """Chevron board pointing to its reader's right, 1 x 1.7 x 0.1: the route turns right."""
    chevron_board(p, 1)


@prop
def SignChevronLeft(p):
    """Chevron board pointing to its reader's left, 1 x 1.7 x 0.1."""
    chevron_board(p, -1)


@prop
def SignSiteBoard(p):
    """Site board on two posts, 3 x 3 x 0.2: a white board with a blue header, text lines and
    a hazard stripe, facing +z."""
    for x in (-1.3, 1.3):
        p.box((0.1, 3.0, 0.1), (x, 1.5, 0), "wood_dark")
    p.block(-1.5, 1.5, 1.0, 3.0, 0.05, 0.09, "white")
    p.block(-1.5, 1.5, 2.5, 3.0, 0.09, 0.1, "blue")
    for i, length in enumerate((2.2, 1.6, 2.0, 1.2)):  # lines of text from the reader's left
        y = 2.2 - i * 0.25
        p.block(1.3 - length, 1.3, y, y + 0.08, 0.09, 0.1, "black")
    for i in range(10):
        x = -1.5 + 0.3 * i
        p.block(x, x + 0.3, 1.0, 1.2, 0.09, 0.1, "yellow" if i % 2 == 0 else "black")


def main(names):
    unknown = [n for n in names if n not in PROPS]
    if unknown:
        raise SystemExit("props: unknown prop(s) %s (known: %s)" % (", ".join(unknown),
                                                                     ", ".join(PROPS)))
    missing = [n for n in catalogue.PROPS if n not in PROPS]
    if missing:
        raise SystemExit("props: the catalogue lists %s, which no function makes" %
                         ", ".join(missing))
    faults = []
    for name in names or PROPS:
        kit.reset()
        p = Prop(name)
        PROPS[name](p)
        lo, hi = p.bounds()
        fault = catalogue.check_size(name, lo, hi) if name in catalogue.PROPS else "not listed"
        if fault:
            faults.append("%s: %s" % (name, fault))
        path, triangles = p.finish()
        print("props: wrote %s (%d triangles), x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f" %
              (os.path.relpath(path), triangles, lo.x, hi.x, lo.y, hi.y, lo.z, hi.z))
    if faults:
        raise SystemExit("props: sizes differ from tools/sites/catalogue.py:\n  " +
                         "\n  ".join(faults))


if __name__ == "__main__":
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    main(argv)
