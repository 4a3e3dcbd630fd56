"""One race level as a prefab: its sun and sky, its ground closed by hills, the road model, the
barriers' colliders, the start grid with both cars, the gate half way round and the two
finish volumes at the line, the checkpoint markers, the opponent's route and a racing line
(the route the scenarios drive), the roads of the race map, traffic on the longest straights,
the intro camera's move, and the scenery."""

import json
import math
import os
import random
import re

import themes
from jsonout import ASSETS
from road_model import CHUNK, WALL_HEIGHT, WALL_THICKNESS
from tracks import RUNOFF, WIDTH

GROUND_MARGIN = 110.0   # metres of ground beyond the track's barriers
HILL_PIECE = 40.0
BARRIER_SAG = 0.05      # the barrier collider leaves the drawn wall by at most this much
OPPONENT_LANE = -2.6    # metres right of the centre (negative: left)
TRAFFIC_LANE = 3.6
GRID_BACK = 10.0        # the cars start this far behind the line
ROUTE_STEP = 14.0
LINE_STEP = 12.0
MAP_STEP = 20.0
CHECKPOINTS = 4
INTRO_SECONDS = 3.3

FOOTPRINT = {  # how much room a prop needs around it, metres
    "TowerCrane": 8, "BuildingFrame": 13, "SiteCabin": 5, "ContainerRed": 5, "ContainerBlue": 5,
    "ContainerGreen": 5, "Skip": 3, "TreeBroadleaf": 3.5, "TreeConifer": 3, "RockLarge": 3,
    "RockCluster": 3, "PileDirt": 4, "PileGravel": 4, "PileSand": 4, "PileSnow": 4,
    "FenceHoardingRun": 7, "PipeBundle": 4, "PipeStack": 2.5,
}


def obj(name, position=None, yaw=None, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if yaw is not None:
        transform["rotation"] = [0, yaw, 0]
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def scenery_piece(prefab, position, yaw):
    """A prop of the site library standing beyond the barriers, where nothing reaches it: the
    library's model without the prefab's colliders. A still collider still costs each physics
    step (the world looks it over for a move), and a track stands hundreds of props."""
    with open(os.path.join(ASSETS, prefab), encoding="utf-8") as f:
        data = json.loads(re.sub(r"(?m)^\s*//.*$", "", f.read()))
    shown = [c for c in data.get("components", []) if c["type"] == "ModelRenderer"]
    return {"name": data["name"], "transform": {"position": position, "rotation": [0, yaw, 0]},
            "components": shown}


def look(frm, at):
    """Euler angles (pitch, yaw, 0) of a camera at `frm` looking at `at`."""
    dx, dy, dz = at[0] - frm[0], at[1] - frm[1], at[2] - frm[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [pitch, yaw, 0]


class Level:
    def __init__(self, track):
        self.t = track
        self.line = track.line
        self.rng = random.Random(1000 + track.index)
        self.theme = themes.THEMES[track.theme]
        L = self.line.length
        self.checkpoints = [L * k / (CHECKPOINTS + 1) for k in range(1, CHECKPOINTS + 1)]
        self.gate = L / 2
        self.placed = []  # (x, z, radius) of what stands already

    # ------------------------------------------------------------ the parts

    def sky(self):
        sun, sky = self.theme["sun"], self.theme["sky"]
        return [obj("Sun", yaw=None, components=[comp(
                    "Light", color=sun["color"], intensity=sun["intensity"],
                    ambientColor=sun["ambient"], shadowDistance=90)],
                    transform={"rotation": sun["rotation"]}),
                obj("Sky", components=[comp("RenderSettings", skyColor=sky["skyColor"],
                                            horizonColor=sky["horizonColor"], fog=True,
                                            fogColor=sky["fogColor"], fogStart=sky["fogStart"],
                                            fogEnd=sky["fogEnd"])])]

    def ground_size(self):
        x0, z0, x1, z1 = self.line.bounds(WIDTH / 2 + RUNOFF + GROUND_MARGIN)
        w = math.ceil(max(abs(x0), abs(x1)) * 2 / HILL_PIECE) * HILL_PIECE
        d = math.ceil(max(abs(z0), abs(z1)) * 2 / HILL_PIECE) * HILL_PIECE
        return w, d

    def ground(self):
        """The library's ground surface, its collider a flat pair of triangles rather than a
        box: the wheels' rays meet a triangle at far less cost than a box."""
        w, d = self.ground_size()
        texture, color = self.theme["ground"]
        x, z = w / 2, d / 2
        return obj("Ground", components=[
            comp("MeshRenderer", primitive="Box", size=[w, 1, d], offset=[0, -0.5, 0],
                 color=color, texture=texture, textureScale=[w / 4, d / 4]),
            comp("MeshCollider", vertices=[[-x, 0, -z], [x, 0, -z], [x, 0, z], [-x, 0, z]],
                 triangles=[0, 2, 1, 0, 3, 2])])

    def hills(self):
        w, d = self.ground_size()
        texture, color = self.theme["hill"]
        look_of = [{"object": "Shape", "component": "Terrain",
                    "fields": {"texture": texture, "color": color}}]
        pieces = []
        for edge, (along, fixed, yaw) in enumerate([(w, d / 2, 0), (w, -d / 2, 180),
                                                    (d, w / 2, 90), (d, -w / 2, -90)]):
            for k in range(int(along / HILL_PIECE)):
                u = -along / 2 + HILL_PIECE * (k + 0.5)
                at = [u, 0, fixed] if edge < 2 else [fixed, 0, u]
                if edge == 1:
                    at[0] = -at[0]
                pieces.append({"prefab": themes.HILL, "transform": {"position": at,
                                                                     "rotation": [0, yaw, 0]},
                               "overrides": look_of})
        return obj("Hills", children=pieces)

    def road(self):
        return obj("Road", components=[comp("ModelRenderer",
                                            model="models/racing/Track%d.glb" % self.t.index)])

    def _wall_line(self, side):
        """The barrier's face toward the road, as few points as keep it within BARRIER_SAG of
        the wall the model draws (a loop: the last point joins the first)."""
        offset = side * (WIDTH / 2 + RUNOFF)
        pts = [q.at(offset) for q in self.line.samples]
        keep = [0]
        i = 0
        n = len(pts)
        while i < n:
            j = i + 1
            while j + 1 <= n and all(self._off_chord(pts[k % n], pts[i], pts[(j + 1) % n])
                                     <= BARRIER_SAG for k in range(i + 1, j + 1)):
                j += 1
            if j < n:
                keep.append(j)
            i = j
        return [pts[k] for k in keep]

    @staticmethod
    def _off_chord(p, a, b):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz) or 1e-9
        return abs((p[0] - a[0]) * dz - (p[2] - a[2]) * dx) / length

    def barriers(self):
        """Each side's wall as one static mesh: a band 1.2 m high along the wall's face (a car
        meets it from the road's side), and the gantry's and the arches' pillars as boxes."""
        walls = []
        for side in (-1, 1):
            line = self._wall_line(side)
            vertices, triangles = [], []
            for k, p in enumerate(line):
                vertices += [[p[0], 0, p[2]], [p[0], 1.2, p[2]]]
                a, b = 2 * k, 2 * ((k + 1) % len(line))
                triangles += [a, b, a + 1, a + 1, b, b + 1]
            walls.append(obj("LeftWall" if side < 0 else "RightWall", components=[
                comp("MeshCollider", vertices=vertices, triangles=triangles)]))
        for s in [0.0] + self.checkpoints:
            q = self.line.sample(s)
            for side in (-1, 1):
                walls.append(obj("Pillar", position=q.at(side * (WIDTH / 2 + 2.2)),
                                 yaw=q.heading(), components=[comp(
                                     "BoxCollider", center=[0, 3, 0], size=[0.7, 6, 0.7])]))
        return obj("Barriers", children=walls)

    def _volume(self, name, s, component, ident=None, active=True):
        q = self.line.sample(s)
        o = obj(name, position=q.at(0), yaw=q.heading(), components=[
            comp("BoxCollider", isTrigger=True, center=[0, 3, 0],
                 size=[WIDTH + 2 * RUNOFF, 6, 4])] + [component])
        if ident:
            o["id"] = ident
        if not active:
            o["active"] = False
        return o

    def finish(self):
        return [
            self._volume("PlayerFinish", 0.0, comp("finishfailtrigger"), "playerFinish", False),
            self._volume("AIFinish", 0.0, comp("aifinishtrigger"), "aiFinish", False),
            self._volume("Gate", self.gate, comp("activetrigger",
                                                 playerfinishTrigger="@playerFinish",
                                                 AifinishTrigger="@aiFinish")),
        ]

    def points(self):
        markers = []
        for k, s in enumerate(self.checkpoints):
            q = self.line.sample(s)
            markers.append(obj("marker%d" % k, position=q.at(0), yaw=q.heading()))
        return obj("points", children=markers)

    def _waypoints(self, name, first, last, step, lateral, ident=None, extra=()):
        nodes = []
        s, k = first, 0
        while s <= last + 1e-6:
            nodes.append(obj("w%d" % k, position=self.line.sample(s).at(lateral)))
            s += step
            k += 1
        o = obj(name, components=list(extra), children=nodes)
        if ident:
            o["id"] = ident
        return o

    def routes(self):
        L = self.line.length
        count = int((L - 14.0) / ROUTE_STEP)
        step = (L - 14.0) / count
        route = self._waypoints("Route", 6.0, 6.0 + step * (count - 1), step, OPPONENT_LANE,
                                "route", [comp("aipath", colorLine=[1, 0.2, 0.1, 1])])
        line = self._waypoints("RacingLine", 12.0, L + 150.0, LINE_STEP, 0.0)
        return [route, line]

    def map_roads(self):
        L = self.line.length
        count = int(L / MAP_STEP)
        nodes = [self.line.sample(L * k / count).at(0) for k in range(count)]
        return obj("Roads", components=[comp("RoadNetwork", nodes=nodes,
                                             edgeFrom=list(range(count)),
                                             edgeTo=[(k + 1) % count for k in range(count)])])

    def cars(self):
        q = self.line.sample(-GRID_BACK)
        player = {"prefab": "prefabs/racing/%s.json" % ("RaceCar" if self.t.index < 4 else "RaceCar2"),
                  "id": "player", "name": "PlayerCar",
                  "transform": {"position": q.at(3.0), "rotation": [0, q.heading(), 0]}}
        opponent = {"prefab": "prefabs/racing/OpponentCar.json", "id": "opponent",
                    "name": "OpponentCar",
                    "transform": {"position": q.at(-3.0), "rotation": [0, q.heading(), 0]},
                    "overrides": [{"component": "aicontroller",
                                   "fields": {"path": "@route",
                                              "maxSpeed": self.t.opponent_kph}}]}
        for at in (q.at(3.0), q.at(-3.0)):
            self.placed.append((at[0], at[2], 4))
        return [player, opponent]

    def intro(self):
        """From high beside the road ahead of the grid, looking down at the cars, round and
        down to behind them, looking along the start straight: the follow camera's place."""
        q = self.line.sample(-GRID_BACK)
        grid = q.at(0, 1.0)
        start = q.at(45.0, 24.0)
        start = (start[0] + q.tx * 40, start[1], start[2] + q.tz * 40)
        end = q.at(0, 3.2)
        end = (end[0] - q.tx * 9, end[1], end[2] - q.tz * 9)
        target = self.line.sample(25.0).at(0, 1.0)
        return obj("IntroCam", id="introCam", components=[
            comp("Camera", fieldOfView=55, farClipPlane=1500),
            comp("TweenAnimation", tweenType="move", endValue=list(end), duration=INTRO_SECONDS,
                 ease="inOutSine"),
            comp("TweenAnimation", tweenType="rotate", endValue=look(end, target),
                 duration=INTRO_SECONDS, ease="inOutSine")],
            transform={"position": list(start), "rotation": look(start, grid)})

    def straights(self):
        """(first, last) distances of the stretches that run straight, longest first: a car
        that cannot steer, set off along one in the right lane, stays within 0.5 m of it."""
        samples = self.line.samples
        n = len(samples)
        runs = []
        for i in range(0, n, 5):
            j = i + 5
            while j < n and all(self._off_chord(samples[k].at(0), samples[i].at(0),
                                                samples[j].at(0)) <= 0.5
                                for k in range(i, j + 1, 2)):
                j += 5
            runs.append((samples[i].s, samples[j - 5].s))
        # Not the start straight: the grid and the line are there.
        runs = [r for r in runs if r[0] > 60 and r[1] < self.line.length - 60]
        runs.sort(key=lambda r: r[0] - r[1])
        chosen = []
        for r in runs:
            if all(r[1] < c[0] - 40 or r[0] > c[1] + 40 for c in chosen):
                chosen.append(r)
        return chosen

    def traffic(self):
        lanes = []
        cars_left = self.t.traffic
        for k, (first, last) in enumerate(self.straights()):
            if cars_left <= 0 or last - first < 100:
                break
            start, end = first + 10, last - 15
            qs, qe = self.line.sample(start), self.line.sample(end)
            ident = "lane%dStart" % k
            cars = []
            spots = (start + 15, start + (end - start) * 0.55) if last - first >= 180 else (
                start + 15,)
            for c, s in enumerate(spots[:cars_left]):
                q = self.line.sample(s)
                cars.append({"prefab": "prefabs/racing/TrafficCar.json", "name": "TrafficCar%d" % c,
                             "transform": {"position": q.at(TRAFFIC_LANE, 0.05),
                                           "rotation": [0, q.heading(), 0]}})
            cars_left -= len(cars)
            lanes.append(obj("Lane%d" % k, children=[
                obj("Start", position=qs.at(TRAFFIC_LANE, 0.3), yaw=qs.heading(), id=ident),
                obj("End", position=qe.at(TRAFFIC_LANE), yaw=qe.heading(), components=[
                    comp("BoxCollider", isTrigger=True, center=[0, 1.5, 0], size=[5, 3, 3]),
                    comp("TrafficReturn", start="@" + ident)])] + cars))
        return obj("Traffic", children=lanes)

    # ------------------------------------------------------------ scenery

    def _free(self, x, z, r):
        return all(math.hypot(x - a, z - b) > r + rb for a, b, rb in self.placed)

    def _road_side(self, x, z):
        best, q = float("inf"), None
        for s in self.line.samples[::2]:
            d = math.hypot(s.x - x, s.z - z)
            if d < best:
                best, q = d, s
        return best, q

    def scenery(self):
        wall = WIDTH / 2 + RUNOFF + WALL_THICKNESS
        w, d = self.ground_size()
        props = []
        for prefab, count, near, far in self.theme["scatter"]:
            name = prefab.rsplit("/", 1)[1][:-5]
            r = FOOTPRINT.get(name, 1.5)
            made, tries = 0, 0
            while made < count and tries < count * 60:
                tries += 1
                q = self.rng.choice(self.line.samples)
                side = self.rng.choice((-1, 1))
                off = wall + near + r + self.rng.random() * (far - near)
                x, _, z = q.at(side * off)
                if abs(x) > w / 2 - 8 or abs(z) > d / 2 - 8:
                    continue
                dist, nearest = self._road_side(x, z)
                if dist < wall + near + r - 0.5 or not self._free(x, z, r):
                    continue
                # Facing the road, a little turned.
                yaw = math.degrees(math.atan2(nearest.x - x, nearest.z - z))
                if name not in ("StreetLamp", "FenceHoardingRun"):
                    yaw += self.rng.uniform(-25, 25)
                if name == "FenceHoardingRun":
                    yaw = nearest.heading()
                self.placed.append((x, z, r))
                props.append(scenery_piece(prefab, [x, 0, z], yaw))
                made += 1
        return obj("Scenery", children=self.paddock() + self.rows() + props + self.chevrons())

    def _facing(self, q, side):
        """The yaw that turns a prop's front (+z) from `side` of the road toward it."""
        return q.heading() - 90 * side

    def paddock(self):
        """The start's buildings, in a row outside the right of the start straight."""
        wall = WIDTH / 2 + RUNOFF + WALL_THICKNESS
        out = []
        for k, prefab in enumerate(themes.PADDOCK):
            q = self.line.sample(-30.0 - 11.0 * k)
            x, _, z = q.at(wall + 7.0)
            self.placed.append((x, z, 5))
            out.append(scenery_piece(prefab, [x, 0, z], self._facing(q, 1)))
        return out

    def rows(self):
        wall = WIDTH / 2 + RUNOFF + WALL_THICKNESS
        out = []
        n = len(self.line)
        for prefab, every, beyond, sides in self.theme["rows"]:
            name = prefab.rsplit("/", 1)[1][:-5]
            step = max(1, int(round(every / self.line.step)))
            for i in range(0, n, step):
                if abs(self.line.smoothed_curvature(i, 4)) > 1 / 150:
                    continue
                q = self.line.samples[i]
                if q.s < 30 or q.s > self.line.length - 110:
                    continue  # the start and the paddock
                for side in ((-1, 1) if sides == 0 else (sides,)):
                    x, _, z = q.at(side * (wall + beyond))
                    self.placed.append((x, z, FOOTPRINT.get(name, 1.0)))
                    out.append(scenery_piece(prefab, [x, 0, z], self._facing(q, side)))
        return out

    def chevrons(self):
        signs = []
        n = len(self.line)
        inside = False
        for i in range(n):
            c = self.line.smoothed_curvature(i, 6)
            tight = abs(c) > 1 / 70
            if tight and not inside:
                side = -1 if c > 0 else 1  # the corner's outside
                kind = "SignChevronRight" if c > 0 else "SignChevronLeft"
                for k in range(3):
                    q = self.line.samples[(i + k * 6) % n]
                    x, _, z = q.at(side * (WIDTH / 2 + RUNOFF + 1.6))
                    signs.append(scenery_piece(themes.p("signs", kind), [x, 0, z],
                                               q.heading() + 180))
            inside = tight
        return signs

    # ------------------------------------------------------------ the whole

    def prefab(self):
        cars = self.cars()
        children = self.sky() + [self.ground(), self.hills(), self.road(), self.barriers()]
        children += cars + [self.intro()] + self.routes() + [self.points()] + self.finish()
        children += [self.map_roads(), self.traffic(), self.scenery()]
        return {"name": "Level%d" % self.t.index, "children": children}
