"""Pieces for writing a construction level's prefab: the site from the prop library, the
gameplay objects, and a writer that lays the file out one object a line with the comments that
group it. Each level script (tools/levels/levelNN_*.py) builds its level with these and writes
assets/prefabs/construction/levels/LevelNN.json."""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "prefabs", "construction", "levels")


# ---------------------------------------------------------------- numbers and angles

def num(v):
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    return v


def clean(value):
    if isinstance(value, dict):
        return {k: clean(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(v) for v in value]
    return num(value)


def heading(dx, dz):
    """The yaw (degrees about y) that turns +z toward (dx, dz)."""
    return math.degrees(math.atan2(dx, dz))


def look(frm, at):
    """Euler angles (pitch, yaw, 0) of a camera at `frm` looking at `at`."""
    dx, dy, dz = (at[0] - frm[0], at[1] - frm[1], at[2] - frm[2])
    flat = math.hypot(dx, dz)
    return [-math.degrees(math.atan2(dy, flat)), heading(dx, dz), 0]


def along(start, yaw, distance, side=0.0):
    """The point `distance` metres from `start` along the heading `yaw`, `side` metres to its
    right."""
    r = math.radians(yaw)
    fx, fz = math.sin(r), math.cos(r)
    return [start[0] + fx * distance + fz * side, 0, start[2] + fz * distance - fx * side]


# ---------------------------------------------------------------- objects

def transform(pos=None, rot=None, scale=None):
    """A transform entry: a rotation given as one number turns about y, a scale as one number
    scales every axis."""
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot) if isinstance(rot, (list, tuple)) else [0, rot, 0]
    if scale is not None:
        t["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale] * 3
    return t


def obj(name, pos=None, rot=None, scale=None, components=None, children=None, id=None,
        active=None, tag=None):
    o = {"name": name}
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    t = transform(pos, rot, scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def box(size, offset=(0, 0, 0), color="#ffffff", **more):
    return comp("MeshRenderer", primitive="Box", size=list(size), offset=list(offset),
                color=color, **more)


def prefab(path, pos, rot=0, overrides=None, id=None, name=None, active=None, scale=None):
    p = {"prefab": path}
    if id:
        p["id"] = id
    if name:
        p["name"] = name
    if active is not None:
        p["active"] = active
    p["transform"] = transform(pos, rot or None, scale)
    if overrides:
        p["overrides"] = overrides
    return p


def prop(kind, pos, rot=0, **kw):
    return prefab("prefabs/props/" + kind + ".json", pos, rot, **kw)


def barrier_rows(xs, z0, z1, step=3.0):
    """Concrete barriers end to end along z at each x, from z0 + half a barrier to z1: the
    walls of lanes that keep a machine and what it pushes in file."""
    walls = []
    for x in xs:
        z = z0 + step / 2
        while z < z1:
            walls.append(prop("traffic/BarrierConcrete", [x, 0, z], 90))
            z += step
    return walls


def renderer(**fields):
    return {"component": "MeshRenderer", "fields": fields}


def ground(texture, color="#ffffff", centre=(0, 0, 0)):
    return prop("ground/Ground", list(centre), overrides=[
        renderer(color=color, texture="textures/ground/" + texture + ".png",
                 textureScale=[55, 55])])


def road(start, yaw, length, color=None):
    fields = {"size": [8, 0, length], "offset": [0, 0.04, length / 2],
              "textureScale": [1, length / 8]}
    if color:
        fields["color"] = color
    return prop("ground/Road", start, yaw, overrides=[renderer(**fields)])


def track(start, yaw, length, color=None):
    fields = {"size": [6, 0, length], "offset": [0, 0.04, length / 2],
              "textureScale": [1, length / 6]}
    if color:
        fields["color"] = color
    return prop("ground/TrackDirt", start, yaw, overrides=[renderer(**fields)])


# Metres one texture repeat covers, by patch kind.
REPEAT = {"Dirt": 4, "Gravel": 2, "Grass": 4, "Snow": 4, "Sand": 4, "Asphalt": 4, "Concrete": 4}


def patch(kind, centre, size, rot=0, color=None):
    w, d = size
    fields = {"size": [w, 0, d], "textureScale": [w / REPEAT[kind], d / REPEAT[kind]]}
    if color:
        fields["color"] = color
    return prop("ground/Patch" + kind, centre, rot, overrides=[renderer(**fields)])


def terrain(kind, pos, rot, texture=None, color=None, scale=None):
    overrides = None
    if texture:
        fields = {"texture": "textures/ground/" + texture + ".png"}
        if color:
            fields["color"] = color
        if scale:
            fields["textureScale"] = list(scale)
        overrides = [{"object": "Shape", "component": "Terrain", "fields": fields}]
    return prop("terrain/" + kind, pos, rot, overrides=overrides)


def camera(name, id, frm, at, depth=1, fov=55, active=False, components=()):
    """A camera at `frm` looking at `at`; depth 1 draws over the follow camera (a level's
    fixed cameras), 2 over those (cutscenes)."""
    return obj(name, pos=frm, rot=look(frm, at), id=id, active=active,
               components=[comp("Camera", depth=depth, fieldOfView=fov)] + list(components))


def tween(kind, end, duration, ease="inOutQuad", delay=0, target=None, auto=True, **more):
    fields = {"tweenType": kind, "endValue": list(end), "duration": duration, "ease": ease}
    if delay:
        fields["delay"] = delay
    if target:
        fields["target"] = target
    if not auto:
        fields["autoPlay"] = False
    fields.update(more)
    return comp("TweenAnimation", **fields)


def start_marker():
    return obj("startposition", pos=[0, 0, 0], components=[
        box([6, 0.03, 0.5], [0, 0.02, -4], "#f2f2f2", castShadows=False)])


def bay(centre, size, rot=0):
    return prop("ground/MarkingBay", centre, rot, overrides=[renderer(size=[size[0], 0, size[1]])])


# ---------------------------------------------------------------- the level's own canvas

def completion_bar(active=False):
    """The level's progress bar (the manager's CompletionSlider entry), hidden unless the
    level's task shows it from the start."""
    fill = obj("fill", id="completionBarFill", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("Image", color=[0.3, 0.8, 0.35, 1], raycastTarget=False,
             sprite="sprites/ui/rounded.png", type="Sliced", sliceBorder=26)])
    area = obj("fillArea", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])],
        children=[fill])
    return obj("completionBar", id="completionBar", active=active, components=[
        comp("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -165],
             sizeDelta=[640, 36]),
        comp("Image", color=[0.25, 0.25, 0.3, 1], sprite="sprites/ui/rounded.png", type="Sliced",
             sliceBorder=26),
        comp("Slider", interactable=False, minValue=0, maxValue=1, wholeNumbers=False, value=0,
             fillRect="@completionBarFill"),
        comp("AudioSource", clip="sounds/snap.wav", playOnAwake=False, volume=0.8),
        comp("StepSound", source="@completionBar", slider="@completionBar", step=0.1)],
        children=[area])


def level_ui(*extra, bar_active=False):
    return obj("LevelUI", components=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
        comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5, sortOrder=0)],
        children=[completion_bar(bar_active)] + list(extra))


# ---------------------------------------------------------------- writing

class Level:
    """A level prefab being written: children in order, with comment lines between groups."""

    def __init__(self, index, what, script):
        self.name = "Level%02d" % index
        self.what = what
        self.script = script
        self.items = []

    def note(self, text):
        self.items.append(("note", text))

    def add(self, *objects):
        for o in objects:
            self.items.append(("object", o))

    def text(self):
        lines = ["// %s: %s" % (self.name.replace("Level", "Level index ").replace(" 0", " "),
                               self.what),
                 "// Written by tools/levels/%s; edit that, not this." % self.script,
                 '{"name": "%s",' % self.name, '  "children": [']
        objects = [(i, o) for i, (kind, o) in enumerate(self.items) if kind == "object"]
        last = objects[-1][0]
        for i, (kind, o) in enumerate(self.items):
            if kind == "note":
                lines.append("    // " + o)
                continue
            text = dump(clean(o), 2)
            lines.append(text + ("" if i == last else ","))
        lines += ["  ]", "}"]
        return "\n".join(lines) + "\n"

    def write(self):
        path = os.path.join(LEVELS, self.name + ".json")
        with open(path, "w") as f:
            f.write(self.text())
        print("wrote", os.path.relpath(path, ROOT))


def dump(value, indent=0):
    pad = "  " * indent
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + len(pad) <= 110:
        return pad + flat
    if isinstance(value, dict):
        inner = [pad + "  " + json.dumps(k) + ": " + dump(v, indent + 1).lstrip()
                 for k, v in value.items()]
        return pad + "{\n" + ",\n".join(inner) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            lines, line = [], []
            for v in value:
                piece = json.dumps(v)
                if line and len(pad) + 2 + len(", ".join(line + [piece])) > 110:
                    lines.append(", ".join(line))
                    line = []
                line.append(piece)
            lines.append(", ".join(line))
            return pad + "[\n" + ",\n".join(pad + "  " + l for l in lines) + "\n" + pad + "]"
        return pad + "[\n" + ",\n".join(dump(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + flat


def ground_piece(texture, color, x0, x1, z0, z1, depth=4.0, top=0.0, repeat=4.0):
    """A rectangle of the level's ground, `depth` metres thick below its top: pieces laid side
    by side leave a hole (a pit) where none lies. Texture repeats line up across pieces whose
    edges are whole repeats apart."""
    w, d = x1 - x0, z1 - z0
    return prop("ground/Ground", [(x0 + x1) / 2, top, (z0 + z1) / 2], overrides=[
        renderer(size=[w, depth, d], offset=[0, -depth / 2, 0], color=color,
                 texture="textures/ground/" + texture + ".png",
                 textureScale=[w / repeat, d / repeat]),
        {"component": "BoxCollider", "fields": {"center": [0, -depth / 2, 0],
                                                "size": [w, depth, d]}}])
