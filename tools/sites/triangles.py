"""How many triangles each model puts into a construction level: its count in its .glb times
the instances the level's prefab places (through the prefabs it places, at any depth).

    python3 tools/sites/triangles.py                 # levels 0, 2 and 3 (the finished ones)
    python3 tools/sites/triangles.py Level00 Level11 # the levels named
    python3 tools/sites/triangles.py --all           # every level, one line each

Plain Python (no Blender). The renderer draws what the view does not cull, so a frame's count
(gw_bench_scene_render prints it) is lower, and it adds the machine, the ground and terrain.
"""

import collections
import json
import os
import struct
import sys

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                       "assets"))
LEVELS = os.path.join(ASSETS, "prefabs", "construction", "levels")


def glb_triangles(path):
    """The triangles of every primitive in a .glb, from its JSON chunk alone."""
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + length])
    count = 0
    for mesh in gltf.get("meshes", []):
        for primitive in mesh["primitives"]:
            accessor = primitive.get("indices", primitive["attributes"]["POSITION"])
            count += gltf["accessors"][accessor]["count"] // 3
    return count


def without_comments(text):
    """The asset files' JSON with their // comments taken out (not those inside strings)."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


class Census:
    """Model instances under objects of the asset files, prefabs read once each."""

    def __init__(self):
        self.prefabs = {}

    def prefab(self, path):
        if path not in self.prefabs:
            with open(os.path.join(ASSETS, path)) as f:
                self.prefabs[path] = json.loads(without_comments(f.read()))
        return self.prefabs[path]

    def models(self, node, counts=None):
        counts = collections.Counter() if counts is None else counts
        if "prefab" in node:
            self.models(self.prefab(node["prefab"]), counts)
        for component in node.get("components", []):
            if component.get("type") == "ModelRenderer":
                counts[component["fields"]["model"]] += 1
        for child in node.get("children", []):
            self.models(child, counts)
        return counts


def main(argv):
    every = "--all" in argv
    names = [a for a in argv if a != "--all"]
    if every:
        names = sorted(n[:-5] for n in os.listdir(LEVELS) if n.endswith(".json"))
    names = names or ["Level00", "Level02", "Level03"]
    census, triangles = Census(), {}
    for name in names:
        path = "prefabs/construction/levels/%s.json" % name
        if not os.path.isfile(os.path.join(ASSETS, path)):
            raise SystemExit("triangles: no level prefab assets/%s" % path)
        counts = census.models(census.prefab(path))
        rows = []
        for model, n in counts.items():
            if model not in triangles:
                triangles[model] = glb_triangles(os.path.join(ASSETS, model))
            rows.append((triangles[model] * n, n, triangles[model], model))
        rows.sort(reverse=True)
        print("%s: %d model instances, %d triangles" % (name, sum(counts.values()),
                                                        sum(r[0] for r in rows)))
        if not every:
            for total, n, each, model in rows:
                print("  %6d  %3d x %5d  %s" % (total, n, each, model))


if __name__ == "__main__":
    main(sys.argv[1:])
