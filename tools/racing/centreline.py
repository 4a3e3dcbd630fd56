"""A closed track's centre line: a smooth loop through control points (a centripetal
Catmull-Rom spline), laid out again at even steps along its length, with the direction, the
right-hand side and the signed curvature at each step.

Points are (x, z) in metres on the ground; a heading is degrees from +Z toward +X."""

import math

STEP = 2.0  # metres between samples


def _catmull(p0, p1, p2, p3, t):
    """Centripetal Catmull-Rom between p1 and p2 (t in 0..1): no cusps, no loops."""
    def knot(a, b, k):
        return k + max(math.dist(a, b), 1e-6) ** 0.5
    t0 = 0.0
    t1 = knot(p0, p1, t0)
    t2 = knot(p1, p2, t1)
    t3 = knot(p2, p3, t2)
    u = t1 + (t2 - t1) * t

    def lerp(a, b, ta, tb):
        w = (u - ta) / (tb - ta)
        return (a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w)
    a1, a2, a3 = lerp(p0, p1, t0, t1), lerp(p1, p2, t1, t2), lerp(p2, p3, t2, t3)
    b1, b2 = lerp(a1, a2, t0, t2), lerp(a2, a3, t1, t3)
    return lerp(b1, b2, t1, t2)


class Sample:
    __slots__ = ("s", "x", "z", "tx", "tz", "curvature")

    def __init__(self, s, x, z, tx, tz, curvature):
        self.s, self.x, self.z, self.tx, self.tz, self.curvature = s, x, z, tx, tz, curvature

    def at(self, lateral, up=0.0):
        """A point `lateral` metres to the right of the centre (negative: left), `up` high."""
        return (self.x + self.tz * lateral, up, self.z - self.tx * lateral)

    def heading(self):
        return math.degrees(math.atan2(self.tx, self.tz))


class CentreLine:
    def __init__(self, points, step=STEP):
        dense = []
        n = len(points)
        for i in range(n):
            p0, p1, p2, p3 = (points[(i + k - 1) % n] for k in range(4))
            for j in range(60):
                dense.append(_catmull(p0, p1, p2, p3, j / 60.0))
        # Arc length along the dense loop, then even samples along it.
        lengths = [0.0]
        for i in range(1, len(dense) + 1):
            lengths.append(lengths[-1] + math.dist(dense[i - 1], dense[i % len(dense)]))
        self.length = lengths[-1]
        count = max(8, int(round(self.length / step)))
        step = self.length / count
        xz = []
        k = 0
        for i in range(count):
            s = i * step
            while lengths[k + 1] < s:
                k += 1
            a, b = dense[k], dense[(k + 1) % len(dense)]
            w = (s - lengths[k]) / max(lengths[k + 1] - lengths[k], 1e-9)
            xz.append((a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w))
        self.step = step
        self.samples = []
        for i in range(count):
            prev, here, nxt = xz[i - 1], xz[i], xz[(i + 1) % count]
            dx, dz = nxt[0] - prev[0], nxt[1] - prev[1]
            d = math.hypot(dx, dz)
            tx, tz = dx / d, dz / d
            # Signed curvature: the turn of the direction over the two steps, right positive.
            h1 = math.atan2(here[0] - prev[0], here[1] - prev[1])
            h2 = math.atan2(nxt[0] - here[0], nxt[1] - here[1])
            turn = (h2 - h1 + math.pi) % (2 * math.pi) - math.pi
            self.samples.append(Sample(i * step, here[0], here[1], tx, tz, turn / step))

    def __len__(self):
        return len(self.samples)

    def sample(self, s):
        """The sample nearest to `s` metres along the loop (any s, it wraps)."""
        i = int(round((s % self.length) / self.step)) % len(self.samples)
        return self.samples[i]

    def smoothed_curvature(self, i, span=5):
        n = len(self.samples)
        return sum(self.samples[(i + k) % n].curvature for k in range(-span, span + 1)) / (
            2 * span + 1)

    def min_radius(self):
        return min(1.0 / max(abs(self.smoothed_curvature(i, 3)), 1e-9)
                   for i in range(len(self.samples)))

    def clearance(self):
        """The nearest approach of two parts of the loop more than 150 m apart along it."""
        best = float("inf")
        n = len(self.samples)
        gap = int(150 / self.step)
        pts = [(q.x, q.z) for q in self.samples[::3]]
        m = len(pts)
        for i in range(m):
            for j in range(i + 1, m):
                if min(j - i, m - (j - i)) * 3 < gap:
                    continue
                best = min(best, math.dist(pts[i], pts[j]))
        return best

    def bounds(self, margin=0.0):
        xs = [q.x for q in self.samples]
        zs = [q.z for q in self.samples]
        return (min(xs) - margin, min(zs) - margin, max(xs) + margin, max(zs) + margin)

    def distance_to(self, x, z):
        return min(math.hypot(q.x - x, q.z - z) for q in self.samples[::2])
