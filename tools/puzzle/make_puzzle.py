#!/usr/bin/env python3
"""Writes the puzzle mode's data: the puzzle scene (puzzle_scene.py), one prefab per level with
its jigsaw pieces, the board settings resource "FieldsAndProperites" and the hint marker's
sprite. The pictures themselves come from make_pictures.sh.

    python3 tools/puzzle/make_puzzle.py        # from anywhere

Every piece is cut from its level's picture along one shared set of edges: each inner edge of
the grid gets a knob (a tab on one side, the matching blank on the other) of a seeded random
size, position and direction, so neighbours fit exactly. A piece's outline is written once per
use from the same points: its PolygonCollider2D (what a press picks), the SpriteRenderer of its
child "bg" (what the player sees: the picture cut to the outline) and its shadow.

Nothing here is random at run time; the same seed writes the same files.
"""

import json
import math
import os
import random
import struct
import zlib

import puzzle_scene

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# The board, in world units, seen by an orthographic camera of size 5.4 at (0, 0, -10): the
# screen spans x -9.6..9.6 and y -5.4..5.4 at 16:9. The picture sits on the left, the pieces
# are scattered on the right.
PICTURE_CENTRE = (-5.4, -0.3)
PICTURE_SIZE = (7.2, 5.4)  # 4:3, the pictures' shape
# Where piece centres are scattered. The largest pieces (level 0, with their knobs) stay
# inside the screen and clear of the "out" strips beyond its edges.
SCATTER_X = (0.1, 7.8)
SCATTER_Y = (-3.8, 2.9)
HINT_SECONDS = 1.5

# Columns and rows of each level, from 9 pieces to 36.
GRIDS = [(3, 3), (4, 3), (4, 4), (5, 4), (5, 5), (6, 5), (7, 5), (6, 6)]
SEED = 20240518

# A knob in units of the smaller cell side, centred on its edge: (along, out) points of two
# cubic curves from the neck up to the top of the head; the other side mirrors them.
KNOB_NECK_START = (-0.25, 0.0)
KNOB_LEFT = [
    ((-0.10, 0.00), (-0.03, 0.02), (-0.08, 0.09)),
    ((-0.13, 0.16), (-0.17, 0.29), (0.00, 0.29)),
]
SAMPLES_PER_CURVE = 3
# The layer of the pieces: they raise no contacts with each other, only with the "out" strips
# (the scene's Physics2DSettings says so), which keeps the 2D physics' work small.
PIECE_LAYER = 8
SHADOW_OFFSET = (0.05, -0.05)
SHADOW_COLOR = [0, 0, 0, 0.45]


def picture_path(level):
    return "sprites/puzzle/picture%d.png" % level


def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def knob_profile(rng):
    """The knob's (along, out) points from its neck start to its end, scaled and shifted."""
    scale = rng.uniform(0.9, 1.1)
    shift = rng.uniform(-0.06, 0.06)
    left = [KNOB_NECK_START]
    start = KNOB_NECK_START
    for c1, c2, end in KNOB_LEFT:
        for k in range(1, SAMPLES_PER_CURVE + 1):
            left.append(cubic(start, c1, c2, end, k / SAMPLES_PER_CURVE))
        start = end
    right = [(-a, b) for a, b in reversed(left[:-1])]
    return [(shift + a * scale, b * scale) for a, b in left + right]


def edge_points(start, end, outward, knob, size):
    """Points from `start` up to (not including) `end`; a knob bulges along `outward`."""
    (x0, y0), (x1, y1) = start, end
    points = [start]
    if knob is None:
        return points
    length = math.hypot(x1 - x0, y1 - y0)
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    for a, b in knob:
        points.append((mx + dx * a * size + outward[0] * b * size,
                       my + dy * a * size + outward[1] * b * size))
    return points


class Cut:
    """The jigsaw cut of one level: the picture's grid and the knob of every inner edge."""

    def __init__(self, cols, rows, rng):
        self.cols, self.rows = cols, rows
        w, h = PICTURE_SIZE
        self.cw, self.ch = w / cols, h / rows
        self.left = PICTURE_CENTRE[0] - w / 2
        self.top = PICTURE_CENTRE[1] + h / 2
        self.knob_size = min(self.cw, self.ch)
        # Horizontal edge under row j at column i: its knob points down (+1) or up (-1).
        self.h = {(i, j): (rng.choice((1, -1)), knob_profile(rng))
                  for j in range(rows - 1) for i in range(cols)}
        # Vertical edge right of column i at row j: its knob points right (+1) or left (-1).
        self.v = {(i, j): (rng.choice((1, -1)), knob_profile(rng))
                  for j in range(rows) for i in range(cols - 1)}

    def x(self, i):
        return self.left + i * self.cw

    def y(self, j):
        return self.top - j * self.ch

    def centre(self, i, j):
        return (self.x(i) + self.cw / 2, self.y(j) - self.ch / 2)

    def horizontal(self, i, j):
        """The edge under row j, left to right, as world points."""
        start, end = (self.x(i), self.y(j + 1)), (self.x(i + 1), self.y(j + 1))
        if (i, j) not in self.h:
            return edge_points(start, end, None, None, 0)
        sign, knob = self.h[(i, j)]
        return edge_points(start, end, (0, -sign), knob, self.knob_size)

    def vertical(self, i, j):
        """The edge right of column i, bottom to top, as world points."""
        start, end = (self.x(i + 1), self.y(j + 1)), (self.x(i + 1), self.y(j))
        if (i, j) not in self.v:
            return edge_points(start, end, None, None, 0)
        sign, knob = self.v[(i, j)]
        return edge_points(start, end, (sign, 0), knob, self.knob_size)

    def outline(self, i, j):
        """The piece's outline counter-clockwise, relative to its centre."""
        def reverse(points, end):
            # The same edge walked the other way: from its end back to (not including) its start.
            return [end] + list(reversed(points[1:]))
        bottom = self.horizontal(i, j)
        right = self.vertical(i, j)
        top = reverse(self.horizontal(i, j - 1), (self.x(i + 1), self.y(j)))
        left = reverse(self.vertical(i - 1, j), (self.x(i), self.y(j)))
        cx, cy = self.centre(i, j)
        return [[round(x - cx, 4), round(y - cy, 4)] for x, y in bottom + right + top + left]


def piece_object(cut, i, j, order, level):
    cx, cy = cut.centre(i, j)
    outline = cut.outline(i, j)
    px, py = PICTURE_CENTRE
    return {
        "name": "piece", "tag": "Puzzle", "layer": PIECE_LAYER,
        "transform": {"position": [round(cx, 4), round(cy, 4), 0]},
        "components": [
            {"type": "DistortedPuzzleStart"},
            {"type": "PolygonCollider2D", "fields": {"points": outline}},
            {"type": "SortingGroup", "fields": {"sortingOrder": order}},
        ],
        "children": [
            {"name": "shadow", "transform": {"position": [SHADOW_OFFSET[0], SHADOW_OFFSET[1], 0]},
             "components": [{"type": "SpriteRenderer", "fields": {
                 "color": SHADOW_COLOR, "outline": outline, "sortingOrder": -1}}]},
            {"name": "bg",
             "components": [{"type": "SpriteRenderer", "fields": {
                 "sprite": picture_path(level), "size": list(PICTURE_SIZE),
                 "offset": [round(px - cx, 4), round(py - cy, 4)], "outline": outline}}]},
        ],
    }


def level_object(level, cols, rows, rng):
    cut = Cut(cols, rows, rng)
    w, h = PICTURE_SIZE
    board = {
        "name": "board", "transform": {"position": [PICTURE_CENTRE[0], PICTURE_CENTRE[1], 0]},
        "components": [{"type": "SpriteRenderer", "fields": {
            "color": "#1b222c", "size": [w + 0.3, h + 0.3], "sortingOrder": -200}}],
        "children": [
            # A faint print of the picture shows where the pieces go.
            {"name": "ghost", "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": picture_path(level), "color": [1, 1, 1, 0.16], "size": [w, h],
                "sortingOrder": -199}}]},
        ],
    }
    pieces, places = [], []
    for j in range(rows):
        for i in range(cols):
            index = j * cols + i
            pieces.append(piece_object(cut, i, j, index + 1, level))
            cx, cy = cut.centre(i, j)
            places.append({"name": str(index),
                           "transform": {"position": [round(cx, 4), round(cy, 4), 0]}})
    return {
        "name": "Level%d" % level,
        "children": [board] + pieces + [{"name": "places", "children": places}],
    }


def dump(value, indent=0):
    """JSON with one object per line where it reads well: lists of numbers stay on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        inner = [pad + "  " + json.dumps(k) + ": " + dump(v, indent + 1).lstrip()
                 for k, v in value.items()]
        flat = "{" + ", ".join(json.dumps(k) + ": " + dump(v, indent + 1).lstrip()
                               for k, v in value.items()) + "}"
        if len(flat) + len(pad) <= 100 and "\n" not in flat:
            return pad + flat
        return pad + "{\n" + ",\n".join(inner) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) or \
                all(isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)
                    for v in value):
            return pad + json.dumps(value, separators=(", ", ": "))
        return pad + "[\n" + ",\n".join(dump(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


def png(width, height, pixel):
    """An RGBA PNG of `pixel(x, y) -> (r, g, b, a)`, bytes 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6,
                                                               0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def hint_ring(x, y, size=128):
    """A soft white ring: the hint marker, tinted by its renderer."""
    r = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    ring = math.exp(-((r - 0.78) / 0.09) ** 2)
    glow = 0.35 * math.exp(-((r - 0.78) / 0.22) ** 2) if r < 1 else 0.0
    alpha = min(1.0, ring + glow)
    return (255, 255, 255, int(round(alpha * 255)))


def main():
    rng = random.Random(SEED)
    for level, (cols, rows) in enumerate(GRIDS):
        header = ("// Puzzle level index %d: %d x %d pieces of its picture. Written by "
                  "tools/puzzle/make_puzzle.py; edit that, not this.\n" % (level, cols, rows))
        write(os.path.join(ASSETS, "prefabs", "puzzle", "Level%d.json" % level),
              header + dump(level_object(level, cols, rows, rng)) + "\n")
    settings = {"type": "GameSetting", "fields": {
        "levels_Sprite": [picture_path(k) for k in range(len(GRIDS))],
        "startingRange_X": SCATTER_X[0], "EndingRange_X": SCATTER_X[1],
        "startingRange_Y": SCATTER_Y[0], "EndingRange_Y": SCATTER_Y[1],
        "HintActiveTime": HINT_SECONDS}}
    write(os.path.join(ASSETS, "resources", "FieldsAndProperites.json"),
          "// The puzzle board's settings. Written by tools/puzzle/make_puzzle.py.\n" +
          dump(settings) + "\n")
    write(os.path.join(ASSETS, "scenes", "puzzle.json"),
          "// Scene 4 of the build list (puzzle): the board, the eight levels and their finished\n"
          "// pictures, the HUD and the panels. Written by tools/puzzle/make_puzzle.py.\n" +
          dump(puzzle_scene.scene(len(GRIDS), picture_path, PICTURE_CENTRE, PICTURE_SIZE,
                                  PIECE_LAYER)) +
          "\n")
    ring = png(128, 128, lambda x, y: hint_ring(x, y))
    os.makedirs(os.path.join(ASSETS, "sprites", "puzzle"), exist_ok=True)
    with open(os.path.join(ASSETS, "sprites", "puzzle", "hint.png"), "wb") as f:
        f.write(ring)
    print("wrote assets/sprites/puzzle/hint.png")


if __name__ == "__main__":
    main()
