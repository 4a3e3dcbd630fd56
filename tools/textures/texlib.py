"""Small pure-Python toolkit for tileable surface textures.

Everything here works on square single-channel fields stored as flat lists of floats, row by
row. Every noise is periodic over the picture, so the textures repeat without seams. Only the
standard library is used, so the generator runs on any Python 3.
"""

import math
import random
import struct
import zlib


class Field:
    """A square grid of floats, `size` by `size`, row after row."""

    def __init__(self, size, value=0.0):
        self.size = size
        self.v = [value] * (size * size)

    def get(self, x, y):
        s = self.size
        return self.v[(y % s) * s + (x % s)]

    def normalised(self):
        lo, hi = min(self.v), max(self.v)
        out = Field(self.size)
        span = (hi - lo) or 1.0
        out.v = [(a - lo) / span for a in self.v]
        return out


def smooth(t):
    return t * t * (3.0 - 2.0 * t)


def value_noise(size, cells, rng):
    """Smoothly interpolated random values on a `cells` x `cells` lattice that wraps around."""
    lattice = [rng.random() for _ in range(cells * cells)]
    step = cells / size
    # The interpolation weights along one axis are the same for every row and column.
    index0, index1, weight = [], [], []
    for p in range(size):
        u = p * step
        i = int(u)
        index0.append(i % cells)
        index1.append((i + 1) % cells)
        weight.append(smooth(u - i))
    out = Field(size)
    v = out.v
    for y in range(size):
        r0 = index0[y] * cells
        r1 = index1[y] * cells
        wy = weight[y]
        row = y * size
        for x in range(size):
            c0, c1, wx = index0[x], index1[x], weight[x]
            a = lattice[r0 + c0] + (lattice[r0 + c1] - lattice[r0 + c0]) * wx
            b = lattice[r1 + c0] + (lattice[r1 + c1] - lattice[r1 + c0]) * wx
            v[row + x] = a + (b - a) * wy
    return out


def fbm(size, base_cells, octaves, rng, gain=0.5):
    """Octaves of value noise, each with twice the cells of the one before, scaled to 0..1."""
    out = Field(size)
    amp, cells, total = 1.0, base_cells, 0.0
    for _ in range(octaves):
        if cells > size:
            break
        n = value_noise(size, cells, rng)
        out.v = [a + b * amp for a, b in zip(out.v, n.v)]
        total += amp
        amp *= gain
        cells *= 2
    out.v = [a / total for a in out.v]
    return out


def white_noise(size, rng):
    out = Field(size)
    out.v = [rng.random() for _ in range(size * size)]
    return out


def cells(size, count, rng, jitter=0.9):
    """Cellular noise over `count` x `count` jittered points that wrap around.

    Returns (f1, f2, ident): the distance to the nearest and second nearest point in pixels,
    and a random 0..1 number of the nearest point's cell (the same over one cell)."""
    cell = size / count
    points = []
    for j in range(count):
        for i in range(count):
            points.append(((i + 0.5 + (rng.random() - 0.5) * jitter) * cell,
                           (j + 0.5 + (rng.random() - 0.5) * jitter) * cell,
                           rng.random()))
    f1, f2, ident = Field(size), Field(size), Field(size)
    for y in range(size):
        cj = int(y / cell)
        for x in range(size):
            ci = int(x / cell)
            best, second, who = 1e9, 1e9, 0.0
            for dj in (-1, 0, 1):
                jj = cj + dj
                wrap_y = -size if jj >= count else (size if jj < 0 else 0)
                jj %= count
                for di in (-1, 0, 1):
                    ii = ci + di
                    wrap_x = -size if ii >= count else (size if ii < 0 else 0)
                    ii %= count
                    px, py, pid = points[jj * count + ii]
                    dx = x - (px - wrap_x)
                    dy = y - (py - wrap_y)
                    d = dx * dx + dy * dy
                    if d < best:
                        second, best, who = best, d, pid
                    elif d < second:
                        second = d
            k = y * size + x
            f1.v[k] = math.sqrt(best)
            f2.v[k] = math.sqrt(second)
            ident.v[k] = who
    return f1, f2, ident


def lerp(a, b, t):
    return a + (b - a) * t


def mix_colour(c0, c1, t):
    return (lerp(c0[0], c1[0], t), lerp(c0[1], c1[1], t), lerp(c0[2], c1[2], t))


def hex_colour(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Picture:
    """An RGBA picture of floats 0..1, written as an 8-bit PNG."""

    def __init__(self, size, colour=(0.0, 0.0, 0.0), alpha=1.0):
        self.size = size
        n = size * size
        self.r = [colour[0]] * n
        self.g = [colour[1]] * n
        self.b = [colour[2]] * n
        self.a = [alpha] * n

    def set(self, k, colour, alpha=None):
        self.r[k], self.g[k], self.b[k] = colour
        if alpha is not None:
            self.a[k] = alpha

    def blend(self, k, colour, t):
        self.r[k] = lerp(self.r[k], colour[0], t)
        self.g[k] = lerp(self.g[k], colour[1], t)
        self.b[k] = lerp(self.b[k], colour[2], t)

    def shade(self, k, factor):
        self.r[k] *= factor
        self.g[k] *= factor
        self.b[k] *= factor

    def save(self, path, with_alpha=False):
        s = self.size
        channels = 4 if with_alpha else 3
        raw = bytearray()
        for y in range(s):
            row = bytearray()
            for x in range(s):
                k = y * s + x
                row.append(_byte(self.r[k]))
                row.append(_byte(self.g[k]))
                row.append(_byte(self.b[k]))
                if with_alpha:
                    row.append(_byte(self.a[k]))
            # Filter "Sub": each byte minus the same channel of the pixel to its left.
            filtered = bytearray(len(row))
            for i in range(len(row)):
                left = row[i - channels] if i >= channels else 0
                filtered[i] = (row[i] - left) & 0xFF
            raw.append(1)
            raw += filtered
        colour_type = 6 if with_alpha else 2
        png = b"\x89PNG\r\n\x1a\n"
        png += _chunk(b"IHDR", struct.pack(">IIBBBBB", s, s, 8, colour_type, 0, 0, 0))
        png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += _chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def _byte(value):
    return max(0, min(255, int(round(value * 255.0))))


def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def make_rng(name):
    """A generator seeded by the texture's name, so every run makes the same pictures."""
    return random.Random(zlib.crc32(name.encode()))
