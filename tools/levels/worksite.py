"""Pieces shared by the road-works levels (the loader, crane cutter, sand thrower, roller and
paver levels): guide arrows, staging spots, driving-bot routes, rings of hills, rows of posts
and the arcs of the curved road pieces. Built on levelkit."""

import math

from levelkit import along, comp, obj, prefab, prop, terrain

ARROW = "prefabs/construction/GuideArrow.json"


def arrow(name, at, id=None, active=None, lift=4.0):
    """A guide arrow bobbing `lift` metres over `at`, pointing down at it."""
    return prefab(ARROW, [at[0], at[1] + lift, at[2]], id=id, name=name, active=active)


def trigger_box(center, size):
    return comp("BoxCollider", isTrigger=True, center=list(center), size=list(size))


def route(name, points, id=None):
    """Waypoints for the driving bot, on the ground."""
    return obj(name, id=id, children=[
        obj("w%d" % i, pos=[p[0], 0, p[2]]) for i, p in enumerate(points)])


def arc(start, yaw, radius, turn, steps):
    """Points along a turn of `turn` degrees (positive to the right) from `start` heading
    `yaw`, at `steps` even steps, the last at the turn's end."""
    r = math.radians(yaw)
    right = (math.cos(r), -math.sin(r))
    side = 1 if turn > 0 else -1
    cx = start[0] + right[0] * radius * side
    cz = start[2] + right[1] * radius * side
    points = []
    for i in range(1, steps + 1):
        a = math.radians(yaw + turn * i / steps)
        rr = (math.cos(a), -math.sin(a))
        points.append([cx - rr[0] * radius * side, 0, cz - rr[1] * radius * side])
    return points


def posts(start, yaw, length, step=10, half_width=4.6, first=2.0):
    """Delineator posts on both edges of a straight piece."""
    out = []
    d = first
    while d < length:
        for side in (-half_width, half_width):
            out.append(prop("traffic/RoadPost", along(start, yaw, d, side), yaw))
        d += step
    return out


def hill_ring(x0, x1, z0, z1, texture=None, color=None, scale=None, skip=()):
    """HillEdge pieces closing the rectangle x0..x1, z0..z1 on all four sides, every 40 m;
    `skip` names sides ("west", "east", "north", "south") left open."""
    out = []
    def span(a, b):
        n = max(1, int(math.ceil((b - a) / 40.0)))
        mid = (a + b) / 2.0
        return [mid + 40.0 * (i - (n - 1) / 2.0) for i in range(n)]
    kw = dict(texture=texture, color=color, scale=scale)
    if "west" not in skip:
        out += [terrain("HillEdge", [x0, 0, z], -90, **kw) for z in span(z0, z1)]
    if "east" not in skip:
        out += [terrain("HillEdge", [x1, 0, z], 90, **kw) for z in span(z0, z1)]
    if "north" not in skip:
        out += [terrain("HillEdge", [x, 0, z1], 0, **kw) for x in span(x0, x1)]
    if "south" not in skip:
        out += [terrain("HillEdge", [x, 0, z0], 180, **kw) for x in span(x0, x1)]
    return out


def model(name, path, pos=None, rot=None, scale=None, collider=None, id=None, active=None,
          components=()):
    """A model standing in the level (a parked machine, a vehicle in a cutscene)."""
    comps = [comp("ModelRenderer", model=path)]
    if collider:
        comps.append(comp("BoxCollider", center=list(collider[0]), size=list(collider[1])))
    return obj(name, pos=pos, rot=rot, scale=scale, id=id, active=active,
               components=comps + list(components))


def grid(origin, yaw, columns, rows, across, along_step, make):
    """A grid of task objects (heaps, patches): `columns` across the heading `yaw` (centred on
    `origin`), `rows` along it from `origin`, `across` and `along_step` metres apart. `make`
    builds each from its position, its column and its row."""
    out = []
    for row in range(rows):
        for col in range(columns):
            side = (col - (columns - 1) / 2.0) * across
            at = along(origin, yaw, row * along_step, side)
            out.append(make([at[0], origin[1], at[2]], col, row))
    return out


def sunk(name, depth, children, id=None, active=None):
    """A holder for a grid whose objects the task triggers move to a fixed local height: it
    stands `depth` metres down, so that height puts them where the level wants them."""
    return obj(name, pos=[0, -depth, 0], children=children, id=id, active=active)


def along_path(start, yaw, pieces, distances):
    """Points (and headings) at the given distances along a centre line from `start` heading
    `yaw`, made of pieces ("straight", length) and ("turn", radius, degrees; positive to the
    right)."""
    out = []
    pos, heading, done = list(start), yaw, 0.0
    todo = sorted(distances)
    for piece in pieces:
        length = piece[1] if piece[0] == "straight" else abs(math.radians(piece[2])) * piece[1]
        while todo and todo[0] <= done + length + 1e-9:
            d = todo.pop(0) - done
            if piece[0] == "straight":
                out.append((along(pos, heading, d), heading))
            else:
                turn = piece[2] * d / length
                out.append((arc(pos, heading, piece[1], turn, 1)[-1] if turn else list(pos),
                            heading + turn))
        if piece[0] == "straight":
            pos = along(pos, heading, length)
        else:
            pos = arc(pos, heading, piece[1], piece[2], 1)[-1]
            heading += piece[2]
        done += length
    return out
