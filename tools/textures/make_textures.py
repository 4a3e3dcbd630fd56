"""Makes the ground textures of the site library: assets/textures/ground/*.png.

    python3 tools/textures/make_textures.py            # every texture
    python3 tools/textures/make_textures.py dirt snow  # only these
    python3 tools/textures/make_textures.py --sheet /tmp/sheet.png  # a contact sheet instead

Each texture repeats without seams. The metres one repeat covers on the ground are in
`TEXTURES` below and in docs/sites.md; a surface's `textureScale` is its size divided by them.
The pictures are the same on every run (each texture's random numbers are seeded by its name).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from texlib import (Field, Picture, cells, fbm, hex_colour, make_rng, mix_colour,  # noqa: E402
                    white_noise)

SIZE = 256
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "textures",
                   "ground")


def speckle(pic, rng, count, radius, colour, strength):
    """Small round spots (pebbles, aggregate, clods) blended into the picture."""
    s = pic.size
    for _ in range(count):
        cx, cy = rng.random() * s, rng.random() * s
        r = radius * (0.5 + rng.random())
        t = strength * (0.6 + 0.4 * rng.random())
        for dy in range(-int(r) - 1, int(r) + 2):
            for dx in range(-int(r) - 1, int(r) + 2):
                d = math.hypot(dx, dy) / r
                if d < 1.0:
                    k = (int(cy + dy) % s) * s + int(cx + dx) % s
                    pic.blend(k, colour, t * (1.0 - d * d))


def grain(pic, rng, amount):
    """Pixel-sized brightness noise, the surface's fine texture."""
    n = white_noise(pic.size, rng)
    for k, w in enumerate(n.v):
        pic.shade(k, 1.0 + (w - 0.5) * amount)


def ground(name, dark, light, base_cells, variation):
    """A base of two colours mixed by soft noise."""
    rng = make_rng(name)
    low = fbm(SIZE, base_cells, 5, rng).normalised()
    pic = Picture(SIZE)
    for k, t in enumerate(low.v):
        pic.set(k, mix_colour(dark, light, 0.5 + (t - 0.5) * variation))
    return pic, rng


def dirt():
    pic, rng = ground("dirt", hex_colour("#654a33"), hex_colour("#8d6b48"), 6, 0.9)
    speckle(pic, rng, 900, 1.6, hex_colour("#4a3424"), 0.7)   # clods
    speckle(pic, rng, 260, 1.3, hex_colour("#a89a88"), 0.8)   # small stones
    grain(pic, rng, 0.22)
    return pic


def gravel():
    rng = make_rng("gravel")
    f1, f2, ident = cells(SIZE, 28, rng)
    tone = fbm(SIZE, 4, 3, rng).normalised()
    stones = [hex_colour(c) for c in ("#8d877d", "#a39c90", "#6f6a63", "#b5ada0", "#7c7064")]
    pic = Picture(SIZE)
    for k in range(SIZE * SIZE):
        stone = stones[int(ident.v[k] * len(stones)) % len(stones)]
        edge = f2.v[k] - f1.v[k]           # 0 on the line between two stones
        rim = min(1.0, edge / 2.2)
        dome = max(0.0, 1.0 - f1.v[k] / 6.0)  # lighter towards each stone's middle
        shade = (0.45 + 0.55 * rim) * (0.82 + 0.3 * dome) * (0.88 + 0.24 * tone.v[k])
        pic.set(k, (stone[0] * shade, stone[1] * shade, stone[2] * shade))
    grain(pic, rng, 0.18)
    return pic


def grass():
    pic, rng = ground("grass", hex_colour("#4c6b2c"), hex_colour("#7f9a42"), 4, 1.2)
    s = SIZE
    dry = fbm(SIZE, 8, 3, rng).normalised()
    for k, t in enumerate(dry.v):
        if t > 0.62:
            pic.blend(k, hex_colour("#9c9a55"), (t - 0.62) * 1.6)
    # Blades: short strokes leaning a little, darker at the root, lighter at the tip.
    for _ in range(7000):
        x, y = rng.random() * s, rng.random() * s
        length = 3 + rng.random() * 5
        lean = (rng.random() - 0.5) * 0.8
        light = rng.random() < 0.5
        colour = hex_colour("#a2bd5c") if light else hex_colour("#36501f")
        for i in range(int(length)):
            k = (int(y - i) % s) * s + int(x + lean * i) % s
            pic.blend(k, colour, 0.35 + 0.4 * i / length if light else 0.5)
    grain(pic, rng, 0.12)
    return pic


def snow():
    pic, rng = ground("snow", hex_colour("#c9d6e2"), hex_colour("#f4f8fc"), 3, 1.0)
    drift = fbm(SIZE, 6, 4, rng).normalised()
    for k, t in enumerate(drift.v):
        pic.shade(k, 0.93 + 0.09 * t)
    speckle(pic, rng, 300, 1.2, hex_colour("#b4c3d3"), 0.35)   # little hollows
    sparkle = white_noise(SIZE, rng)
    for k, w in enumerate(sparkle.v):
        if w > 0.995:
            pic.set(k, (1.0, 1.0, 1.0))
    grain(pic, rng, 0.04)
    return pic


def sand():
    pic, rng = ground("sand", hex_colour("#c2a26d"), hex_colour("#e0c896"), 4, 1.0)
    warp = fbm(SIZE, 4, 3, rng)
    for y in range(SIZE):
        for x in range(SIZE):
            k = y * SIZE + x
            # Wind ripples: a whole number of waves over the picture, so it repeats.
            phase = (y / SIZE) * 18.0 + (warp.v[k] - 0.5) * 3.0 + (x / SIZE) * 2.0
            pic.shade(k, 0.94 + 0.08 * math.sin(phase * 2.0 * math.pi))
    speckle(pic, rng, 200, 0.9, hex_colour("#8c7453"), 0.5)
    grain(pic, rng, 0.16)
    return pic


def asphalt_base(name, colour=("#36363a", "#4a4a4f")):
    pic, rng = ground(name, hex_colour(colour[0]), hex_colour(colour[1]), 4, 0.8)
    speckle(pic, rng, 2600, 0.8, hex_colour("#8a8a8f"), 0.55)  # light aggregate
    speckle(pic, rng, 1200, 0.8, hex_colour("#1e1e20"), 0.5)   # dark pores
    grain(pic, rng, 0.2)
    return pic, rng


def asphalt():
    return asphalt_base("asphalt")[0]


def concrete():
    pic, rng = ground("concrete", hex_colour("#9c9a94"), hex_colour("#c2bfb7"), 3, 0.7)
    speckle(pic, rng, 700, 0.7, hex_colour("#77746e"), 0.45)
    grain(pic, rng, 0.1)
    # One slab per repeat: a joint along two edges.
    for i in range(SIZE):
        for w in (0, 1):
            pic.shade(w * SIZE + i, 0.62)
            pic.shade(i * SIZE + w, 0.62)
    return pic


def paint(pic, x0, x1, y0, y1, colour, wear_rng, wear=0.15):
    """A painted rectangle in pixels (x0 <= x < x1), worn in places."""
    for y in range(int(y0), int(y1)):
        for x in range(int(x0), int(x1)):
            k = (y % SIZE) * SIZE + x % SIZE
            pic.blend(k, colour, 1.0 - wear * wear_rng.random())


def road():
    """An 8 m wide, 8 m long piece of a two-lane road: edge lines and a dashed centre line."""
    pic, rng = asphalt_base("road")
    px = SIZE / 8.0                                   # pixels per metre
    white = hex_colour("#e8e6df")
    for edge in (0.35, 8.0 - 0.35 - 0.15):            # 15 cm lines, 35 cm from each side
        paint(pic, edge * px, (edge + 0.15) * px, 0, SIZE, white, rng)
    centre = 4.0 - 0.075
    paint(pic, centre * px, (centre + 0.15) * px, 2.5 * px, 5.5 * px, white, rng)  # 3 m dash
    return pic


def dirt_track():
    """A 6 m wide, 6 m long piece of an unpaved site road: compacted ruts on dirt."""
    pic = dirt()
    rng = make_rng("dirt_track")
    px = SIZE / 6.0
    wobble = fbm(SIZE, 3, 2, rng)
    rut_colour = hex_colour("#4b3726")
    for y in range(SIZE):
        for x in range(SIZE):
            k = y * SIZE + x
            m = x / px + (wobble.v[k] - 0.5) * 0.25
            for centre in (1.9, 4.1):                 # wheel ruts 2.2 m apart
                d = abs(m - centre)
                if d < 0.45:
                    pic.blend(k, rut_colour, 0.75 * (1.0 - (d / 0.45) ** 2))
            if m < 0.5 or m > 5.5:                    # loose verges
                pic.shade(k, 1.06)
    # Tread prints across the ruts.
    for y in range(0, SIZE, 5):
        for centre in (1.9, 4.1):
            for x in range(int((centre - 0.3) * px), int((centre + 0.3) * px)):
                pic.shade(y * SIZE + x, 0.88)
    return pic


def rock():
    """Broken stone: grey facets split by dark cracks, with faint layers."""
    rng = make_rng("rock")
    f1, f2, ident = cells(SIZE, 5, rng, jitter=1.0)
    tone = fbm(SIZE, 4, 5, rng).normalised()
    pic = Picture(SIZE)
    light, dark = hex_colour("#a29d94"), hex_colour("#6d6861")
    for y in range(SIZE):
        for x in range(SIZE):
            k = y * SIZE + x
            t = 0.35 * ident.v[k] + 0.65 * tone.v[k]
            colour = mix_colour(dark, light, t)
            layer = 0.96 + 0.05 * math.sin((y / SIZE) * 10 * 2 * math.pi + tone.v[k] * 4)
            crack = min(1.0, (f2.v[k] - f1.v[k]) / 1.3)
            shade = layer * (0.6 + 0.4 * crack) * (0.9 + 0.2 * tone.v[k])
            pic.set(k, (colour[0] * shade, colour[1] * shade, colour[2] * shade))
    speckle(pic, rng, 500, 0.8, hex_colour("#4f4b46"), 0.5)
    grain(pic, rng, 0.14)
    return pic


def hazard():
    """Yellow and black stripes at 45 degrees, 1 m a repeat: barrier faces, danger zones."""
    rng = make_rng("hazard")
    pic = Picture(SIZE)
    yellow, black = hex_colour("#f2b51c"), hex_colour("#26262a")
    for y in range(SIZE):
        for x in range(SIZE):
            stripe = ((x + y) * 2 // SIZE) % 2        # two stripe pairs along each diagonal
            pic.set(y * SIZE + x, yellow if stripe == 0 else black)
    grain(pic, rng, 0.08)
    return pic


def water():
    pic, rng = ground("water", hex_colour("#2f5a6e"), hex_colour("#4b8398"), 3, 1.0)
    waves = fbm(SIZE, 8, 3, rng)
    for y in range(SIZE):
        for x in range(SIZE):
            k = y * SIZE + x
            crest = math.sin(((y / SIZE) * 12.0 + waves.v[k] * 2.0) * 2.0 * math.pi)
            if crest > 0.85:
                pic.blend(k, hex_colour("#9cc6d4"), (crest - 0.85) * 3.0)
    return pic


def bay_marking():
    """A painted bay: a yellow frame with corner chevrons, transparent inside (a decal)."""
    rng = make_rng("bay")
    pic = Picture(SIZE, hex_colour("#f2c21c"), 0.0)
    line = SIZE * 0.06
    for y in range(SIZE):
        for x in range(SIZE):
            k = y * SIZE + x
            edge = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
            corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y)
            inside_chevron = SIZE * 0.16 < corner < SIZE * 0.16 + line * 1.2
            if edge < line or (inside_chevron and edge < SIZE * 0.2):
                pic.a[k] = 1.0
                pic.shade(k, 1.0 - 0.12 * rng.random())
    return pic


def arrow_marking():
    """A white arrow painted on the road, pointing along +V (the road's length): a decal."""
    rng = make_rng("arrow")
    pic = Picture(SIZE, hex_colour("#ecebe4"), 0.0)
    for y in range(SIZE):
        for x in range(SIZE):
            u, v = x / SIZE - 0.5, 1.0 - y / SIZE         # v = 0 at the picture's bottom
            head = v > 0.55 and abs(u) < (0.95 - v) * 0.9
            shaft = 0.08 < v <= 0.56 and abs(u) < 0.09
            if head or shaft:
                k = y * SIZE + x
                pic.a[k] = 1.0
                pic.shade(k, 1.0 - 0.15 * rng.random())
    return pic


# name: (maker, metres one repeat covers, with alpha)
TEXTURES = {
    "dirt": (dirt, 4, False),
    "gravel": (gravel, 2, False),
    "grass": (grass, 4, False),
    "snow": (snow, 4, False),
    "sand": (sand, 4, False),
    "asphalt": (asphalt, 4, False),
    "concrete": (concrete, 4, False),
    "road": (road, 8, False),
    "dirt_track": (dirt_track, 6, False),
    "rock": (rock, 2, False),
    "hazard": (hazard, 1, False),
    "water": (water, 8, False),
    "marking_bay": (bay_marking, 0, True),
    "marking_arrow": (arrow_marking, 0, True),
}


def contact_sheet(pictures, path):
    """Every texture repeated 2 x 2 at half size (seams would show), decals on grey."""
    columns = 5
    cell = SIZE
    rows = (len(pictures) + columns - 1) // columns
    sheet = Picture(cell * columns)  # square; the rows below the last stay black
    width = sheet.size
    grey = hex_colour("#5a5a5a")
    for n, pic in enumerate(pictures):
        ox, oy = (n % columns) * cell, (n // columns) * cell
        for y in range(cell):
            for x in range(cell):
                k = ((y * 2) % SIZE) * SIZE + (x * 2) % SIZE
                a = pic.a[k]
                colour = mix_colour(grey, (pic.r[k], pic.g[k], pic.b[k]), a)
                sheet.set((oy + y) * width + ox + x, colour)
    sheet.save(path)
    print("wrote", path, "(%d rows)" % rows)


def main(args):
    sheet = None
    if len(args) >= 2 and args[0] == "--sheet":
        sheet, args = args[1], args[2:]
    os.makedirs(OUT, exist_ok=True)
    made = []
    for name in args or TEXTURES:
        if name not in TEXTURES:
            sys.exit("make_textures: unknown texture '%s' (known: %s)" %
                     (name, ", ".join(TEXTURES)))
        maker, _, alpha = TEXTURES[name]
        path = os.path.join(OUT, name + ".png")
        pic = maker()
        made.append(pic)
        if sheet is None:
            pic.save(path, with_alpha=alpha)
            print("wrote", os.path.relpath(path))
    if sheet is not None:
        contact_sheet(made, sheet)


if __name__ == "__main__":
    main(sys.argv[1:])
