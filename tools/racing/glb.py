"""A small glTF 2.0 binary writer for the road models: meshes of indexed triangles with
normals, texture coordinates and vertex colours, materials with a base colour, an optional
embedded PNG and emission, and a flat list of named nodes.

Geometry is given in game axes (metres; +X right, +Y up, +Z forward; triangles wound so that
(b - a) x (c - a) points out of the surface). glTF's +X is a model's left, and the game mirrors
X when it loads a model, so the writer mirrors X and turns the winding over to match."""

import json
import struct

FLOAT = 5126
UINT32 = 5125
UINT16 = 5123
UBYTE = 5121
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963
REPEAT = 10497
LINEAR = 9729
LINEAR_MIPMAP_LINEAR = 9987


class Mesh:
    """Vertices and triangles of one primitive (one material)."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.colors, self.indices = [], [], [], [], []

    def vertex(self, p, n=(0.0, 1.0, 0.0), uv=(0.0, 0.0), color=(1.0, 1.0, 1.0, 1.0)):
        self.positions.append(p)
        self.normals.append(n)
        self.uvs.append(uv)
        self.colors.append(color if len(color) == 4 else tuple(color) + (1.0,))
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        self.indices += [a, b, c]

    def quad(self, a, b, c, d):
        """a b c d around the face, counter-clockwise seen from its front."""
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def empty(self):
        return not self.indices


class Glb:
    def __init__(self):
        self.buffer = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "tools/racing/glb.py"},
                    "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [],
                    "materials": [], "accessors": [], "bufferViews": [], "buffers": []}

    def _view(self, data, target=None):
        while len(self.buffer) % 4:
            self.buffer.append(0)
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.buffer += data
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def _accessor(self, values, kind, component=FLOAT, target=ARRAY_BUFFER, bounds=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[kind]
        flat = [x for v in values for x in (v if width > 1 else (v,))]
        code = {FLOAT: "f", UINT32: "I", UINT16: "H", UBYTE: "B"}[component]
        accessor = {"bufferView": self._view(struct.pack("<%d%s" % (len(flat), code), *flat),
                                             target),
                    "componentType": component, "count": len(values), "type": kind}
        if component == UBYTE:
            accessor["normalized"] = True
        if bounds:
            accessor["min"] = [min(v[i] for v in values) for i in range(width)]
            accessor["max"] = [max(v[i] for v in values) for i in range(width)]
        self.doc["accessors"].append(accessor)
        return len(self.doc["accessors"]) - 1

    def material(self, name, color=(1, 1, 1, 1), png=None, roughness=0.8, metallic=0.0,
                 emission=None):
        pbr = {"baseColorFactor": list(color), "roughnessFactor": roughness,
               "metallicFactor": metallic}
        if png is not None:
            self.doc.setdefault("images", []).append(
                {"bufferView": self._view(png), "mimeType": "image/png"})
            self.doc.setdefault("samplers", [{"magFilter": LINEAR,
                                              "minFilter": LINEAR_MIPMAP_LINEAR,
                                              "wrapS": REPEAT, "wrapT": REPEAT}])
            self.doc.setdefault("textures", []).append(
                {"sampler": 0, "source": len(self.doc["images"]) - 1})
            pbr["baseColorTexture"] = {"index": len(self.doc["textures"]) - 1}
        m = {"name": name, "pbrMetallicRoughness": pbr}
        if emission:
            m["emissiveFactor"] = list(emission)
        self.doc["materials"].append(m)
        return len(self.doc["materials"]) - 1

    def node(self, name, parts):
        """A node with a mesh of one primitive per (Mesh, material) pair; empty ones are left
        out, and a node with none is not written."""
        primitives = []
        for mesh, material in parts:
            if mesh.empty():
                continue
            positions = [(-p[0], p[1], p[2]) for p in mesh.positions]
            normals = [(-n[0], n[1], n[2]) for n in mesh.normals]
            uvs = [(u, 1.0 - v) for u, v in mesh.uvs]
            indices = []
            for t in range(0, len(mesh.indices), 3):
                a, b, c = mesh.indices[t:t + 3]
                indices += [a, c, b]
            attributes = {"POSITION": self._accessor(positions, "VEC3", bounds=True),
                          "NORMAL": self._accessor(normals, "VEC3")}
            # Only what varies: a textured surface needs its coordinates, a painted one its
            # colours.
            if any(uv != uvs[0] for uv in uvs):
                attributes["TEXCOORD_0"] = self._accessor(uvs, "VEC2")
            if any(c != mesh.colors[0] for c in mesh.colors) or mesh.colors[0] != (1, 1, 1, 1):
                # Four bytes a colour (alpha kept so each stays four-byte aligned).
                colors = [tuple(min(255, max(0, round(x * 255))) for x in c) for c in mesh.colors]
                attributes["COLOR_0"] = self._accessor(colors, "VEC4", UBYTE)
            primitives.append({"attributes": attributes, "material": material,
                               "indices": self._accessor(
                                   indices, "SCALAR", UINT16 if len(positions) < 65536 else UINT32,
                                   ELEMENT_ARRAY_BUFFER)})
        if not primitives:
            return None
        self.doc["meshes"].append({"name": name, "primitives": primitives})
        self.doc["nodes"].append({"name": name, "mesh": len(self.doc["meshes"]) - 1})
        index = len(self.doc["nodes"]) - 1
        self.doc["scenes"][0]["nodes"].append(index)
        return index

    def bytes(self):
        while len(self.buffer) % 4:
            self.buffer.append(0)
        self.doc["buffers"] = [{"byteLength": len(self.buffer)}]
        text = json.dumps(self.doc, separators=(",", ":")).encode("utf-8")
        while len(text) % 4:
            text += b" "
        body = struct.pack("<II", len(text), 0x4E4F534A) + text
        body += struct.pack("<II", len(self.buffer), 0x004E4942) + bytes(self.buffer)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body
