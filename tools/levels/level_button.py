#!/usr/bin/env python3
"""Puts a screenshot of a level's site into the face of the menu's level button sprites.

    python3 tools/levels/level_button.py SHOT.png PLAIN.png PLAYED.png

The face of sprites/menu/levelbutton.png and levelbutton_played.png (the blue fill inside the
frame) is replaced by the middle of SHOT, cut to the shape the button is drawn at on the menu
(190 x 150 from a square sprite), scaled by area averaging and toned down a little so that the
level's number stays readable over it. The frames, the shadow and the played tick are kept, so
the menu swaps a played level's sprite as before. make_level_buttons.sh runs this per level.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "puzzle"))
from fit_png import fit, read_png, write_png  # noqa: E402

SPRITES = os.path.join(HERE, "..", "..", "assets", "sprites", "menu")
BUTTON_SHAPE = (190, 150)  # the buttons' size in the menu scene
SHADE = 0.82  # the picture's brightness under the number


def is_face(px):
    """The button's fill: opaque, a blue well below the frame's light grey and gold."""
    r, g, b, a = px
    return a == 255 and r < 140 and b - r > 40


def face_box(rows, size):
    """The bounding box of the face pixels of a sprite."""
    xs, ys = [], []
    for y in range(size):
        row = rows[y]
        for x in range(size):
            if is_face(row[x * 4:x * 4 + 4]):
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def compose(template, shot, target):
    size, _, channels, rows = read_png(template)
    if channels != 4:
        sys.exit("%s: the button sprite must be RGBA" % template)
    x0, y0, x1, y1 = face_box(rows, size)
    picture = [bytes(round(SHADE * v) for v in line)
               for line in fit(shot, x1 - x0, y1 - y0, BUTTON_SHAPE)]
    out = []
    for y in range(size):
        line = bytearray(rows[y])
        for x in range(size):
            if x0 <= x < x1 and y0 <= y < y1 and is_face(line[x * 4:x * 4 + 4]):
                p = (x - x0) * 3
                line[x * 4:x * 4 + 3] = picture[y - y0][p:p + 3]
        out.append(line)
    write_png(target, size, size, out, alpha=True)
    print("wrote", target)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    shot = read_png(sys.argv[1])
    compose(os.path.join(SPRITES, "levelbutton.png"), shot, sys.argv[2])
    compose(os.path.join(SPRITES, "levelbutton_played.png"), shot, sys.argv[3])


if __name__ == "__main__":
    main()
