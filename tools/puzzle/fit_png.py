#!/usr/bin/env python3
"""Cuts the middle of a PNG to an aspect ratio and scales it down by area averaging.

    python3 tools/puzzle/fit_png.py IN.png OUT.png WIDTH HEIGHT

The screenshots of the game are 8-bit RGBA (as the game writes them); the result is 8-bit RGB,
the pictures being opaque.
"""

import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG file" % path)
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.extend(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit("%s: only 8-bit RGB or RGBA without interlacing is read" % path)
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, rows, alpha=False):
    """Rows of 8-bit RGB, or RGBA with alpha set."""
    raw = bytearray()
    for line in rows:
        raw.append(0)
        raw.extend(line)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
    colour = 6 if alpha else 2
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def fit(image, out_w, out_h, shape=None):
    """The largest middle part of the image in the shape (width, height; by default that of
    the result), scaled to out_w x out_h by area averaging: rows of 8-bit RGB."""
    width, height, channels, rows = image
    shape_w, shape_h = shape or (out_w, out_h)
    crop_w = min(width, height * shape_w // shape_h)
    crop_h = min(height, width * shape_h // shape_w)
    x0, y0 = (width - crop_w) // 2, (height - crop_h) // 2
    out = []
    for y in range(out_h):
        top, bottom = y0 + y * crop_h / out_h, y0 + (y + 1) * crop_h / out_h
        ys = range(int(top), max(int(top) + 1, int(bottom + 0.999)))
        line = bytearray()
        for x in range(out_w):
            left, right = x0 + x * crop_w / out_w, x0 + (x + 1) * crop_w / out_w
            xs = range(int(left), max(int(left) + 1, int(right + 0.999)))
            total, count = [0, 0, 0], 0
            for sy in ys:
                row = rows[sy]
                for sx in xs:
                    p = sx * channels
                    total[0] += row[p]
                    total[1] += row[p + 1]
                    total[2] += row[p + 2]
                    count += 1
            line.extend(round(t / count) for t in total)
        out.append(line)
    return out


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    source, target, out_w, out_h = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    write_png(target, out_w, out_h, fit(read_png(source), out_w, out_h))
    print("wrote", target)


if __name__ == "__main__":
    main()
