"""Writes the prefabs of the site library under assets/prefabs/props/:

    python3 tools/sites/make_library.py

- one prefab per prop model in tools/sites/catalogue.py (props/<folder>/<Name>.json): the
  model and its static box colliders;
- ground surfaces (props/ground/): textured patches, roads, tracks, painted markings, water;
- terrain pieces (props/terrain/): hills, an embankment, a drive-over mound, a river bank,
  as height grids with a matching terrain collider.

docs/sites.md says how to place them. Run it again after changing the catalogue, a texture's
metres per repeat or a terrain shape; the output is the same on every run.
"""

import json
import math
import os
import random
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
OUT = os.path.join(ASSETS, "prefabs", "props")

# Metres of ground one repeat of each ground texture covers (see tools/textures).
TEXTURE_METRES = {"dirt": 4, "gravel": 2, "grass": 4, "snow": 4, "sand": 4, "asphalt": 4,
                  "concrete": 4, "road": 8, "dirt_track": 6, "rock": 2, "hazard": 1, "water": 8}

# Heights of flat surfaces above the ground's top (0), so layers never fight for a pixel.
PATCH_Y, ROAD_Y, MARKING_Y = 0.02, 0.04, 0.06


def rounded(v):
    """Numbers as they are best read in a prefab: no 0.30000000000000004."""
    if isinstance(v, float):
        r = round(v, 4)
        return int(r) if r == int(r) else r
    if isinstance(v, (list, tuple)):
        return [rounded(x) for x in v]
    return v


def dump(value, indent=0):
    """JSON in the repository's style: what fits goes on one line, objects holding lists of
    objects open up, and long lists of numbers wrap."""
    pad = "  " * indent
    flat = json.dumps(value)
    opens = isinstance(value, dict) and any(
        isinstance(v, list) and v and isinstance(v[0], dict) for v in value.values())
    if len(flat) + len(pad) <= 100 and not opens:
        return flat
    if isinstance(value, dict):
        items = ["%s  %s: %s" % (pad, json.dumps(k), dump(v, indent + 1).lstrip())
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and isinstance(value[0], dict):
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, list):
        lines, line = [], []
        for v in value:
            line.append(json.dumps(v))
            if len(", ".join(line)) > 90:
                lines.append(", ".join(line))
                line = []
        if line:
            lines.append(", ".join(line))
        return "[\n" + ",\n".join(pad + "  " + ln for ln in lines) + "\n" + pad + "]"
    return flat


def write(path, comment, obj):
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    lines = textwrap.wrap(comment, 97)
    text = "".join("// " + ln + "\n" for ln in lines) + dump(obj) + "\n"
    with open(full, "w") as f:
        f.write(text)
    return "prefabs/props/" + path


def box_colliders(boxes):
    return [{"type": "BoxCollider", "fields": {"center": rounded(c), "size": rounded(s)}}
            for c, s in boxes]


def props():
    written = []
    for name, (folder, size, boxes, about, origin) in catalogue.PROPS.items():
        fields = {"model": "models/props/%s.glb" % name}
        if folder == "ground":
            fields["castShadows"] = False  # flat on the ground
        comps = [{"type": "ModelRenderer", "fields": fields}]
        comps += box_colliders(boxes)
        where = origin or "the middle of its footprint, on the ground"
        comment = "%s, %s x %s x %s m; origin at %s." % (
            about[0].upper() + about[1:], *(rounded(v) for v in size), where)
        written.append(write("%s/%s.json" % (folder, name), comment,
                             {"name": name, "components": comps}))
    return written


def texture(name):
    return "textures/ground/%s.png" % name


def plane(name, comment, size, tex, y, offset_z=0.0, scale=None, colour="#ffffff"):
    metres = TEXTURE_METRES.get(tex)
    if scale is None:
        scale = (size[0] / metres, size[1] / metres) if metres else (1, 1)
    fields = {"primitive": "Plane", "size": rounded([size[0], 0, size[1]]),
              "offset": rounded([0, y, offset_z]), "color": colour, "texture": texture(tex),
              "textureScale": rounded(list(scale)), "castShadows": False}
    return {"name": name, "components": [{"type": "MeshRenderer", "fields": fields}]}


def ground():
    written = []
    written.append(write(
        "ground/Ground.json",
        "A level's flat ground, 220 m square, with its collider; its top is at height 0. "
        "Give it a texture: \"texture\": \"textures/ground/grass.png\", \"textureScale\": "
        "[55, 55] (220 m / 4 m), \"color\": \"#ffffff\".",
        {"name": "Ground", "components": [
            # Its top is the lowest surface of a level, so it casts onto nothing; drawn into
            # the shadow map it would fill the whole map on every redraw.
            {"type": "MeshRenderer", "fields": {"primitive": "Box", "size": [220, 1, 220],
                                                "offset": [0, -0.5, 0], "color": "#7d8c4c",
                                                "castShadows": False}},
            {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0],
                                               "size": [220, 1, 220]}}]}))
    for tex in ("dirt", "gravel", "grass", "snow", "sand", "asphalt", "concrete"):
        name = "Patch" + tex.capitalize()
        written.append(write(
            "ground/%s.json" % name,
            "A 20 x 20 m patch of %s laid on the ground (%.2f m up), centred on its origin; "
            "resize with size [W, 0, D] and textureScale [W / %d, D / %d]." %
            (tex, PATCH_Y, TEXTURE_METRES[tex], TEXTURE_METRES[tex]),
            plane(name, "", (20, 20), tex, PATCH_Y)))
    written.append(write(
        "ground/Road.json",
        "A two-lane road, 8 m wide and 40 m long, with edge lines and a dashed centre line; "
        "origin at its start, it runs to +z. Another length L: size [8, 0, L], offset "
        "[0, %.2f, L / 2], textureScale [1, L / 8]." % ROAD_Y,
        plane("Road", "", (8, 40), "road", ROAD_Y, offset_z=20)))
    written.append(write(
        "ground/TrackDirt.json",
        "An unpaved site track with wheel ruts, 6 m wide and 36 m long; origin at its start, "
        "it runs to +z. Another length L: size [6, 0, L], offset [0, %.2f, L / 2], "
        "textureScale [1, L / 6]." % ROAD_Y,
        plane("TrackDirt", "", (6, 36), "dirt_track", ROAD_Y, offset_z=18)))
    written.append(write(
        "ground/MarkingBay.json",
        "A painted bay (a yellow frame), 4 x 8 m, centred on its origin: where a machine "
        "parks or works. Any size [W, 0, D] keeps the frame at the edge.",
        plane("MarkingBay", "", (4, 8), "marking_bay", MARKING_Y)))
    written.append(write(
        "ground/MarkingArrow.json",
        "A white arrow painted on the road, 2 x 4 m, pointing to +z, centred on its origin.",
        plane("MarkingArrow", "", (2, 4), "marking_arrow", MARKING_Y)))
    written.append(write(
        "ground/HazardZone.json",
        "Yellow and black stripes on the ground, 4 x 4 m, centred: the edge of a danger zone.",
        plane("HazardZone", "", (4, 4), "hazard", MARKING_Y)))
    written.append(write(
        "ground/Water.json",
        "Still water, 40 x 40 m, centred, 1.2 m below the ground's top (use it with the "
        "river bank, beyond the ground's edge).",
        plane("Water", "", (40, 40), "water", -1.2)))
    return written


# -- terrain -----------------------------------------------------------------------------------

def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def periodic_bumps(rng, period, count):
    """A sum of sines whose periods divide `period`: pieces placed side by side join."""
    waves = [(rng.randint(1, 3), rng.random() * 2 * math.pi, rng.uniform(0.4, 1.0))
             for _ in range(count)]

    def f(x, z):
        return sum(a * math.sin(2 * math.pi * k * x / period + p + z * 0.11 * k)
                   for k, p, a in waves) / sum(a for _, _, a in waves)
    return f


def terrain_piece(name, comment, width, depth, heights_fn, tex, resolution, tint="#ffffff",
                  origin="front", base_y=0.0, extra_children=()):
    """A terrain prefab: the root at the piece's origin, the height grid in its child Shape
    (whose origin is the grid's corner), with the renderer's and the collider's data."""
    samples = []
    for j in range(resolution):
        z = depth * j / (resolution - 1)
        for i in range(resolution):
            x = width * i / (resolution - 1) - width / 2
            samples.append(heights_fn(x, z))
    lo = min(samples)
    hi = max(samples)
    span = max(hi - lo, 0.01)
    corner_z = 0.0 if origin == "front" else -depth / 2
    metres = TEXTURE_METRES[tex]
    shape = {
        "name": "Shape",
        "transform": {"position": rounded([-width / 2, base_y + lo, corner_z])},
        "components": [
            {"type": "Terrain", "fields": {
                "size": rounded([width, span, depth]), "resolution": resolution,
                "heights": [rounded((h - lo) / span) for h in samples], "color": tint,
                "texture": texture(tex), "textureScale": rounded([width / metres,
                                                                   depth / metres])}},
            {"type": "TerrainCollider", "fields": {
                "size": rounded([width, 0, depth]), "resolutionX": resolution,
                "resolutionZ": resolution, "heights": [rounded(round(h - lo, 3)) for h in samples]}}]}
    root = {"name": name, "children": [shape] + list(extra_children)}
    return write("terrain/%s.json" % name, comment, root)


def hill_crest(width, depth):
    """Unseen walls along a hillside's back edge and up its two ends, from its foot: the
    slope is gentle enough to climb, and a machine that got over the top, or along the foot
    past the end of a row, would drive off the world."""
    bottom, top = -10.0, 30.0
    y, height = (bottom + top) / 2, top - bottom
    ends = [((side * width / 2, y, depth / 2), (1, height, depth)) for side in (-1, 1)]
    return {"name": "Crest", "components": box_colliders(
        [((0, y, depth + 1), (width, height, 2))] + ends)}


def terrain():
    written = []
    rng = random.Random(15)
    bumps = periodic_bumps(rng, 40.0, 3)
    written.append(terrain_piece(
        "HillEdge",
        "A wooded-looking hillside that closes a site: 40 m wide (x), 30 m deep (z), rising "
        "from the ground at its front edge to 10-14 m at its back. Origin in the middle of the "
        "front edge; turn it so +z points away from the site. Pieces side by side every 40 m "
        "join without a seam. Unseen walls along its back and up its ends keep machines "
        "from crossing it.",
        40, 30, lambda x, z: smoothstep(0, 26, z) * (11 + 2.5 * bumps(x, z)) +
        0.6 * smoothstep(0, 8, z) * bumps(x * 2, z), "grass", 11,
        extra_children=[hill_crest(40, 30)]))
    written.append(terrain_piece(
        "Embankment",
        "A grassy bank at a site's edge: 40 m wide, 10 m deep, 3 m high at its back. Origin "
        "in the middle of the front edge, +z away from the site; joins every 40 m.",
        40, 10, lambda x, z: 3.0 * smoothstep(0, 9, z) + 0.2 * bumps(x, z) * smoothstep(0, 5, z),
        "grass", 11))
    hill_rng = random.Random(7)
    waves = [(hill_rng.random() * 2 * math.pi, hill_rng.randint(2, 4)) for _ in range(3)]

    def hill(x, z):
        r = math.hypot(x, z - 20) / 20.0
        a = math.atan2(z - 20, x)
        wobble = 1 + 0.12 * sum(math.sin(k * a + p) for p, k in waves) / 3
        return 10.0 * (1 - smoothstep(0.0, 1.0, r * wobble))
    written.append(terrain_piece(
        "Hill",
        "A round hill for the background or a site's corner, 40 x 40 m, 10 m high; its rim "
        "meets the ground. Origin in its middle.",
        40, 40, hill, "grass", 11, origin="middle"))
    written.append(terrain_piece(
        "Mound",
        "A drive-over mound of dirt, 8 m wide, 24 m long, 1 m high with a flat top; its "
        "rim meets the ground. Origin in its middle; machines cross it along z.",
        8, 24, lambda x, z: 1.0 * smoothstep(0, 8, z) * smoothstep(0, 8, 24 - z) *
        smoothstep(0, 2.5, 4 - abs(x)), "dirt", 13, origin="middle"))
    water = plane("Water", "", (40, 16), "water", 0.0)
    water["transform"] = {"position": [0, -1.2, 16]}
    written.append(terrain_piece(
        "RiverBank",
        "A river's bank: 40 m wide, 24 m deep; ground level for 4 m, down to the riverbed "
        "2.5 m below by 12 m, water 1.2 m below the ground from 8 m on. Origin in the middle "
        "of the front (dry) edge, +z towards the river. It goes below the ground's top: place "
        "it beyond the Ground's edge (or make the Ground smaller). Joins every 40 m.",
        40, 24, lambda x, z: -2.5 * smoothstep(4, 12 + 1.5 * bumps(x, z), z), "sand", 13,
        tint="#c8c0a8", extra_children=[water]))
    return written


# -- docs/sites.md tables ------------------------------------------------------------------------

def first_line(path):
    """The prefab's leading comment, joined into one sentence."""
    with open(os.path.join(ASSETS, path)) as f:
        text = []
        for line in f:
            if not line.startswith("//"):
                break
            text.append(line[2:].strip())
    return " ".join(text)


def tables(ground_paths, terrain_paths):
    rows = {"ground": ["| prefab | what, size, placing |", "|---|---|"],
            "terrain": ["| prefab | what, size, placing |", "|---|---|"],
            "props": ["| prefab | size x, y, z (m) | colliders | what |", "|---|---|---|---|"]}
    for path in ground_paths:
        rows["ground"].append("| `%s` | %s |" % (path, first_line(path)))
    for path in terrain_paths:
        rows["terrain"].append("| `%s` | %s |" % (path, first_line(path)))
    for name, (folder, size, boxes, about, origin) in catalogue.PROPS.items():
        colliders = ("%d box%s" % (len(boxes), "es" if len(boxes) > 1 else "")) if boxes \
            else "none"
        what = about + ("; origin at " + origin if origin else "")
        rows["props"].append("| `prefabs/props/%s/%s.json` | %s | %s | %s |" % (
            folder, name, " x ".join(str(rounded(v)) for v in size), colliders, what))
    return rows


def update_doc(rows):
    path = os.path.normpath(os.path.join(HERE, "..", "..", "docs", "sites.md"))
    with open(path) as f:
        text = f.read()
    for key, lines in rows.items():
        start, end = "<!-- %s:start -->" % key, "<!-- %s:end -->" % key
        a, b = text.index(start) + len(start), text.index(end)
        text = text[:a] + "\n" + "\n".join(lines) + "\n" + text[b:]
    with open(path, "w") as f:
        f.write(text)
    return path


def main():
    ground_paths, terrain_paths = ground(), terrain()
    written = props() + ground_paths + terrain_paths
    for path in written:
        print("wrote assets/" + path)
    print("wrote", os.path.relpath(update_doc(tables(ground_paths, terrain_paths))))


if __name__ == "__main__":
    main()
