"""A track's road model: the asphalt (the library's asphalt texture), its edge lines, kerbs on
the corners, a barrier wall along each side, the chequered start line under its gantry and an
arch over each checkpoint. The road is drawn in sections of SECTION metres (the red and white
bands of the kerbs and the wall are one section long), one node for every CHUNK sections, so
that what is out of view is not drawn. Barrier colliders are the level's (level.py); the model
only shows.

Heights keep the layers apart: the asphalt 0.04 m above the ground, paint and kerbs 0.05 m,
the start line 0.06 m."""

import math
import os

from centreline import CentreLine
from glb import Glb, Mesh
from jsonout import ASSETS
from tracks import RUNOFF, WIDTH

SECTION = 6.0  # metres
CHUNK = 20
WALL_HEIGHT = 0.9
WALL_THICKNESS = 0.5
KERB_WIDTH = 1.2
KERB_CURVATURE = 1.0 / 170.0  # corners tighter than this radius get kerbs

WHITE = (0.92, 0.92, 0.9, 1)
RED = (0.78, 0.1, 0.07, 1)
BLACK = (0.06, 0.06, 0.07, 1)
GREY = (0.55, 0.56, 0.57, 1)
YELLOW = (0.95, 0.72, 0.1, 1)
DARK = (0.2, 0.2, 0.22, 1)


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def face(mesh, corners, normal, color, uvs=None):
    """A flat four-cornered face, wound to look along `normal`."""
    a, b, c, d = corners
    if _dot(_cross(_sub(b, a), _sub(c, a)), normal) < 0:
        a, b, c, d = d, c, b, a
        if uvs:
            uvs = uvs[::-1]
    uvs = uvs or [(0, 0)] * 4
    k = [mesh.vertex(p, normal, uv, color) for p, uv in zip((a, b, c, d), uvs)]
    mesh.quad(*k)


def box(mesh, centre, size, yaw, color):
    """A box standing on its base centre, turned `yaw` degrees about y."""
    cx, cy, cz = centre
    hx, hy, hz = size[0] / 2, size[1], size[2] / 2
    a = math.radians(yaw)
    c, s = math.cos(a), math.sin(a)

    def p(x, y, z):
        return (cx + x * c + z * s, cy + y, cz - x * s + z * c)

    def n(x, y, z):
        return (x * c + z * s, y, -x * s + z * c)
    for sign in (-1, 1):
        face(mesh, [p(sign * hx, 0, -hz), p(sign * hx, 0, hz), p(sign * hx, hy, hz),
                    p(sign * hx, hy, -hz)], n(sign, 0, 0), color)
        face(mesh, [p(-hx, 0, sign * hz), p(hx, 0, sign * hz), p(hx, hy, sign * hz),
                    p(-hx, hy, sign * hz)], n(0, 0, sign), color)
    face(mesh, [p(-hx, hy, -hz), p(hx, hy, -hz), p(hx, hy, hz), p(-hx, hy, hz)],
         (0, 1, 0), color)


class RoadModel:
    def __init__(self, track, checkpoints):
        self.track = track
        self.fine = track.line  # 2 m samples, for what stands at a given distance
        self.line = CentreLine(track.points, SECTION)
        self.checkpoints = checkpoints  # distances along the loop

    def _corner(self, i):
        return abs(self.line.smoothed_curvature(i, 4)) > KERB_CURVATURE

    def _ribbon(self, mesh, first, last, edge_a, edge_b, normal, color, uv=None):
        """Quads from sample `first` to `last` (exclusive) between two edges, sharing the
        corners of neighbouring quads of one colour; wound to look along `normal`."""
        n = len(self.line)
        prev, flip = None, None
        for i in range(first, last):
            c = color(i)
            j = (i + 1) % n
            if prev is None or prev[2] != c:
                prev = (mesh.vertex(edge_a(i), normal(i), uv(i, 0) if uv else (0, 0), c),
                        mesh.vertex(edge_b(i), normal(i), uv(i, 1) if uv else (0, 0), c), c)
            nxt = (mesh.vertex(edge_a(j), normal(j), uv(i + 1, 0) if uv else (0, 0), c),
                   mesh.vertex(edge_b(j), normal(j), uv(i + 1, 1) if uv else (0, 0), c), c)
            if flip is None:
                a0, a1, b0 = edge_a(i), edge_a(j), edge_b(i)
                flip = _dot(_cross(_sub(a1, a0), _sub(b0, a0)), normal(i)) < 0
            a, b, c2, d = prev[0], nxt[0], nxt[1], prev[1]
            if flip:
                a, b, c2, d = d, c2, b, a
            mesh.quad(a, b, c2, d)
            prev = nxt

    def _flat(self, mesh, first, last, left, right, y, color, uv_scale=None):
        at = self.line.samples
        uv = None
        if uv_scale:
            step = self.line.step

            def uv(i, side):
                return ((left if side == 0 else right) / uv_scale, i * step / uv_scale)
        self._ribbon(mesh, first, last, lambda i: at[i % len(at)].at(left, y),
                     lambda i: at[i % len(at)].at(right, y), lambda i: (0, 1, 0), color, uv)

    def _wall(self, mesh, first, last, side):
        at = self.line.samples
        inner = side * (WIDTH / 2 + RUNOFF)
        outer = inner + side * WALL_THICKNESS

        def towards(i):  # the face toward the road
            q = at[i % len(at)]
            return (-q.tz * side, 0, q.tx * side)

        def band(i):
            return RED if i % 2 == 0 else WHITE
        h = WALL_HEIGHT
        self._ribbon(mesh, first, last, lambda i: at[i % len(at)].at(inner, 0),
                     lambda i: at[i % len(at)].at(inner, h), towards, band)
        self._ribbon(mesh, first, last, lambda i: at[i % len(at)].at(inner, h),
                     lambda i: at[i % len(at)].at(outer, h), lambda i: (0, 1, 0),
                     lambda i: GREY)

    def _chunk(self, road, paint, first, last):
        half = WIDTH / 2
        self._flat(road, first, last, -half, half, 0.04, lambda i: (1, 1, 1, 1), uv_scale=4.0)
        for side in (-1, 1):
            lo, hi = sorted((side * (half - 0.6), side * (half - 0.3)))
            self._flat(paint, first, last, lo, hi, 0.05, lambda i: WHITE)
            self._wall(paint, first, last, side)
            # Kerbs along the corners, red and white.
            i = first
            while i < last:
                if not self._corner(i):
                    i += 1
                    continue
                j = i
                while j < last and self._corner(j):
                    j += 1
                lo, hi = sorted((side * half, side * (half + KERB_WIDTH)))
                self._flat(paint, i, j, lo, hi, 0.05,
                           lambda k: RED if k % 2 == 0 else WHITE)
                i = j

    def _start_line(self, paint):
        start = self.fine.samples[0]
        cells = int(WIDTH)
        for row in range(2):
            for col in range(cells):
                left = -WIDTH / 2 + col
                color = WHITE if (row + col) % 2 == 0 else BLACK
                s0 = start.s + row - 1.0
                a, b = self.fine.sample(s0), self.fine.sample(s0 + 1.0)
                face(paint, [a.at(left, 0.06), b.at(left, 0.06), b.at(left + 1, 0.06),
                             a.at(left + 1, 0.06)], (0, 1, 0), color)
        # The start grid: a white bar ahead of each car.
        for lateral in (-3.0, 3.0):
            a, b = self.fine.sample(-7.0), self.fine.sample(-6.0)
            face(paint, [a.at(lateral - 1.1, 0.06), b.at(lateral - 1.1, 0.06),
                         b.at(lateral + 1.1, 0.06), a.at(lateral + 1.1, 0.06)], (0, 1, 0), WHITE)

    def _arch(self, paint, s, banner, height=6.5, depth=0.8):
        """Two pillars beside the road and a banner across it."""
        q = self.fine.sample(s)
        yaw = q.heading()
        span = WIDTH / 2 + 2.2
        for side in (-1, 1):
            box(paint, q.at(side * span), (0.7, height, 0.7), yaw, DARK)
        # The banner across: a chequer of blocks, or one colour.
        if banner != "chequer":
            box(paint, q.at(0, height - 1.5), (2 * span, 1.0, depth), yaw, banner)
            return
        cells = int(2 * span)
        for col in range(cells):
            lateral = -span + col + 0.5
            box(paint, q.at(lateral, height - 1.5), (1.0, 1.0, depth), yaw,
                WHITE if col % 2 == 0 else BLACK)

    def glb(self):
        g = Glb()
        png = open(os.path.join(ASSETS, "textures", "ground", "asphalt.png"), "rb").read()
        asphalt = g.material("Asphalt", png=png, roughness=0.9)
        painted = g.material("Paint", roughness=0.7)
        n = len(self.line)
        for k, first in enumerate(range(0, n, CHUNK)):
            road, paint = Mesh(), Mesh()
            self._chunk(road, paint, first, min(first + CHUNK, n))
            g.node("Road%02d" % k, [(road, asphalt), (paint, painted)])
        extras = Mesh()
        self._start_line(extras)
        self._arch(extras, 0.0, "chequer")
        for s in self.checkpoints:
            self._arch(extras, s, YELLOW, height=5.5, depth=0.3)
        g.node("StartAndArches", [(extras, painted)])
        return g.bytes()
