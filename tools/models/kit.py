"""Shared pieces for the game's models, built in Blender from code and exported as .glb.

Every script under tools/models/ describes one model with these helpers and calls
`Model.export()`. Coordinates are the game's: metres, +X to the machine's right, +Y up, +Z
forward, the origin on the ground under the machine's centre. Each `Node` becomes one glTF node
(a Blender object) named like the prefab's object that shows it; a node's pieces are given in
the node's own frame, whose origin is its pivot.

Pieces are convex hulls of points (boxes, bevelled boxes, cylinders, wedges), so every face
points outwards however the points were listed; shapes that are not convex (tyres with tread,
tracks, buckets, cabs) are made of several of them. Faces are shaded smooth across edges under
40 degrees, so round things look round and boxes keep their edges.

Made again by scripts/models.sh (all of them, or those named), which runs each script as
`blender -b --python-exit-code 1 -P tools/models/NAME.py`.
"""

import math
import os

import bmesh
import bpy
from mathutils import Matrix, Vector

SMOOTH_ANGLE = math.radians(40.0)
ASSETS_MODELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                             "models")

# The palette every model shares: (base colour, roughness, metallic, emission).
PALETTE = {
    "yellow": ((0.93, 0.63, 0.06), 0.45, 0.0, None),
    "orange": ((0.92, 0.36, 0.05), 0.45, 0.0, None),
    "red": ((0.70, 0.07, 0.05), 0.4, 0.0, None),
    "blue": ((0.10, 0.26, 0.62), 0.4, 0.0, None),
    "green": ((0.16, 0.45, 0.18), 0.45, 0.0, None),
    "white": ((0.88, 0.88, 0.86), 0.4, 0.0, None),
    "grey": ((0.55, 0.56, 0.57), 0.5, 0.0, None),
    "dark": ((0.16, 0.16, 0.17), 0.6, 0.3, None),       # frames, arms' steel, grilles
    "black": ((0.05, 0.05, 0.055), 0.7, 0.0, None),     # plastic trim, steps, mirrors
    "rubber": ((0.045, 0.045, 0.05), 0.92, 0.0, None),  # tyres, tracks' pads
    "steel": ((0.52, 0.53, 0.55), 0.35, 1.0, None),     # rims' bolts, buckets' edges, blades
    "chrome": ((0.86, 0.87, 0.88), 0.2, 1.0, None),     # ram rods, exhausts
    "glass": ((0.10, 0.15, 0.19), 0.06, 0.0, None),
    "headlamp": ((0.95, 0.95, 0.9), 0.2, 0.0, (0.85, 0.85, 0.78)),
    "taillamp": ((0.55, 0.03, 0.02), 0.2, 0.0, (0.25, 0.0, 0.0)),
    "brakeglow": ((1.0, 0.1, 0.05), 0.3, 0.0, (1.0, 0.08, 0.03)),
    "amber": ((0.95, 0.5, 0.02), 0.25, 0.0, (0.6, 0.28, 0.0)),
    "sand": ((0.78, 0.64, 0.40), 0.95, 0.0, None),
    "concrete": ((0.6, 0.6, 0.58), 0.9, 0.0, None),
    "hazard": ((1.0, 1.0, 1.0), 0.5, 0.0, None),  # yellow and black stripes (texture)
}

# Which palette colours also carry a picture: name -> (width, height, pixel function (u, v)).
def _hazard(u, v):
    return (0.93, 0.63, 0.06, 1.0) if (u + v) % 0.5 < 0.25 else (0.05, 0.05, 0.05, 1.0)


TEXTURES = {"hazard": (64, 64, _hazard)}


def blender(p):
    """Game axes to Blender's: the glTF exporter turns Blender (x, y, z) into glTF (x, z, -y),
    and the game reads glTF's +X as its -X (glTF's +X is a model's left side)."""
    return Vector((-p[0], -p[2], p[1]))


def v3(p):
    return Vector((float(p[0]), float(p[1]), float(p[2])))


def rot(axis, degrees):
    """A rotation in game axes with the engine's sense: +X tips the front down, +Y turns the
    front to the right, +Z rolls the top to the left."""
    return Matrix.Rotation(math.radians(degrees), 3, axis)


def ring(centre, axis, radius, segments, phase=0.0, radius2=None):
    """Points on a circle (an ellipse with radius2) around `axis` ('x', 'y' or 'z')."""
    c = v3(centre)
    r2 = radius if radius2 is None else radius2
    out = []
    for i in range(segments):
        a = 2.0 * math.pi * (i + phase) / segments
        s, k = math.sin(a) * radius, math.cos(a) * r2
        if axis == "x":
            out.append(c + Vector((0.0, k, s)))
        elif axis == "y":
            out.append(c + Vector((s, 0.0, k)))
        else:
            out.append(c + Vector((s, k, 0.0)))
    return out


def box_points(centre, size, bevel=0.0, transform=None):
    """Corners of a box (`size` its full extents), each corner cut by `bevel` metres."""
    c, h = v3(centre), v3(size) * 0.5
    b = min(bevel, h.x * 0.9, h.y * 0.9, h.z * 0.9)
    pts = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                if b <= 0.0:
                    pts.append(Vector((sx * h.x, sy * h.y, sz * h.z)))
                    continue
                pts.append(Vector((sx * (h.x - b), sy * h.y, sz * (h.z - b))))
                pts.append(Vector((sx * h.x, sy * (h.y - b), sz * (h.z - b))))
                pts.append(Vector((sx * (h.x - b), sy * (h.y - b), sz * h.z)))
    m = transform if transform is not None else Matrix.Identity(3)
    return [c + m @ p for p in pts]


def between(a, b):
    """The rotation that turns +Y onto the direction from a to b, and the distance."""
    d = v3(b) - v3(a)
    length = d.length
    return Vector((0.0, 1.0, 0.0)).rotation_difference(d.normalized()).to_matrix(), length


class Node:
    """One part of a model: an object in Blender, a node in the file."""

    def __init__(self, model, name, parent, at):
        self.model, self.name, self.parent, self.at = model, name, parent, v3(at)
        self.bm = bmesh.new()
        self.slots = []
        self.shared = None  # a finished mesh shared with other nodes (wheels)

    def _slot(self, material):
        if material not in self.slots:
            self.slots.append(material)
        return self.slots.index(material)

    def hull(self, material, points, uv_scale=None):
        """The convex hull of `points` (node frame) in `material`. With uv_scale, faces get
        texture coordinates projected along their main axis (metres times uv_scale)."""
        verts = [self.bm.verts.new(blender(p)) for p in points]
        result = bmesh.ops.convex_hull(self.bm, input=verts)
        loose = list({g for g in result["geom_interior"] + result["geom_unused"]
                      if isinstance(g, bmesh.types.BMVert)})
        if loose:
            bmesh.ops.delete(self.bm, geom=loose, context="VERTS")
        faces = [g for g in result["geom"] if isinstance(g, bmesh.types.BMFace)]
        slot = self._slot(material)
        for f in faces:
            f.material_index = slot
            f.smooth = True
        if uv_scale is not None:
            self._project_uvs(faces, uv_scale)
        return faces

    def _project_uvs(self, faces, scale):
        layer = self.bm.loops.layers.uv.verify()
        for f in faces:
            n = f.normal
            axis = max(range(3), key=lambda i: abs(n[i]))
            a, b = [(1, 2), (0, 2), (0, 1)][axis]
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = (co[a] * scale, co[b] * scale)

    # ---- solids

    def box(self, material, centre, size, bevel=0.0, transform=None, uv_scale=None):
        return self.hull(material, box_points(centre, size, bevel, transform), uv_scale)

    def cylinder(self, material, centre, axis, radius, length, segments=16, radius2=None):
        """A cylinder along `axis` through `centre`; radius2 tapers the far (+axis) end."""
        unit = {"x": Vector((1, 0, 0)), "y": Vector((0, 1, 0)), "z": Vector((0, 0, 1))}[axis]
        c = v3(centre)
        near = ring(c - unit * (length / 2), axis, radius, segments)
        far = ring(c + unit * (length / 2), axis, radius if radius2 is None else radius2, segments)
        return self.hull(material, near + far)

    def rod(self, material, a, b, radius, segments=10, radius_b=None):
        """A round bar from point a to point b (rams' barrels and rods, pipes, posts)."""
        m, _ = between(a, b)
        rb = radius if radius_b is None else radius_b
        pts = [v3(a) + m @ p for p in ring((0, 0, 0), "y", radius, segments)]
        pts += [v3(b) + m @ p for p in ring((0, 0, 0), "y", rb, segments)]
        return self.hull(material, pts)

    def beam(self, material, a, b, width, height, bevel=0.02, up=(0, 1, 0)):
        """A square-section beam from a to b (booms, sticks, frames), `height` measured along
        the direction nearest to `up`."""
        d = (v3(b) - v3(a))
        length = d.length
        z = d.normalized()
        x = v3(up).cross(z)
        if x.length < 1e-6:
            x = Vector((1, 0, 0))
        x.normalize()
        y = z.cross(x)
        m = Matrix((x, y, z)).transposed()
        centre = (v3(a) + v3(b)) * 0.5
        return self.box(material, centre, (width, height, length), bevel, m)

    def wedge(self, material, profile, x0, x1):
        """A prism: the (z, y) polygon `profile`, extruded across x from x0 to x1."""
        pts = [Vector((x, y, z)) for (z, y) in profile for x in (x0, x1)]
        return self.hull(material, pts)

    # ---- composite parts

    def ram(self, a, b, radius=0.07, barrel="dark", rod="chrome"):
        """A hydraulic ram from its barrel's mount a to its rod's eye b."""
        a, b = v3(a), v3(b)
        mid = a + (b - a) * 0.58
        self.rod(barrel, a, mid, radius, 10)
        self.rod(rod, mid - (b - a).normalized() * 0.05, b, radius * 0.55, 8)
        for end in (a, b):
            self.cylinder(barrel, end, "x", radius * 1.05, radius * 1.6, 8)

    def cab(self, centre, size, paint, roof=None, glass_sides=(True, True, True, True),
            pillar=0.09, bevel=0.05):
        """A driver's cab: a painted shell, glass set into its front, sides and back (each
        pane leaving `pillar` metres of frame), and a roof that overhangs a little."""
        c, s = v3(centre), v3(size)
        self.box(paint, c, s, bevel)
        front, left, right, back = glass_sides
        gh = s.y * 0.52          # window band
        gy = c.y + s.y * 0.16
        t = 0.03
        if front:
            self.box("glass", (c.x, gy, c.z + s.z / 2 + t / 2 - 0.01), (s.x - 2 * pillar, gh, t))
        if back:
            self.box("glass", (c.x, gy, c.z - s.z / 2 - t / 2 + 0.01), (s.x - 2 * pillar, gh, t))
        for on, sign in ((left, -1), (right, 1)):
            if on:
                self.box("glass", (c.x + sign * (s.x / 2 + t / 2 - 0.01), gy, c.z),
                         (t, gh, s.z - 2 * pillar))
        self.box(roof or paint, (c.x, c.y + s.y / 2 + 0.04, c.z), (s.x + 0.1, 0.08, s.z + 0.12),
                 0.03)

    def lamp(self, material, centre, size=(0.2, 0.12, 0.05), facing="front"):
        """A lamp lens in a black housing, its face toward `facing` (front or back)."""
        c = v3(centre)
        sign = 1 if facing == "front" else -1
        self.box("black", c - Vector((0, 0, sign * 0.03)), (size[0] + 0.05, size[1] + 0.05, 0.06),
                 0.01)
        self.box(material, c + Vector((0, 0, sign * size[2] / 2)), size, 0.01)

    def beacon(self, centre):
        self.cylinder("black", v3(centre), "y", 0.09, 0.05, 10)
        self.cylinder("amber", v3(centre) + Vector((0, 0.08, 0)), "y", 0.07, 0.12, 10, 0.05)

    def mirror(self, arm_from, glass_at):
        self.rod("black", arm_from, glass_at, 0.015, 6)
        self.box("black", glass_at, (0.04, 0.28, 0.16), 0.01)

    def steps(self, x, z, y_top, count=2, width=0.35):
        for i in range(count):
            y = y_top - i * (y_top / (count + 0.5))
            self.box("black", (x, y, z), (0.1, 0.04, width))

    def grille(self, centre, width, height, facing="front", bars=5):
        c = v3(centre)
        sign = 1 if facing == "front" else -1
        self.box("black", c, (width, height, 0.04))
        for i in range(bars):
            y = c.y - height / 2 + height * (i + 0.5) / bars
            self.box("dark", (c.x, y, c.z + sign * 0.025), (width - 0.04, height / bars * 0.35,
                                                          0.02))

    def truck_cab(self, front, width, height, floor, depth, paint, stripe=None):
        """A cab-over truck's cab whose front face is at z = `front`: painted shell rounded at the
        top front, a wide windscreen, door windows, grille, bumper, lamps, mirrors and steps."""
        w, h, d = width, height, depth
        top = floor + h
        zc = front - d / 2
        # The shell, its top front edge chamfered; the windscreen fills the front's upper half.
        self.hull(paint, [Vector((sx * w / 2, y, z)) for sx in (-1, 1) for (z, y) in
                          ((front - d, floor), (front, floor), (front, top - 0.12),
                           (front - 0.12, top), (front - d, top))])
        self.box(paint, (0, top + 0.03, zc - 0.05), (w - 0.16, 0.06, d - 0.4), 0.02)
        screen = h * 0.42
        self.box("glass", (0, top - 0.16 - screen / 2, front + 0.012), (w - 0.2, screen, 0.03))
        self.box("black", (0, top - 0.1, front + 0.06), (w - 0.1, 0.06, 0.12), 0.02)  # visor
        for sx in (-1, 1):
            self.box("glass", (sx * (w / 2 + 0.012), top - 0.42, front - d * 0.38),
                     (0.03, 0.62, d * 0.5))
            self.box("black", (sx * (w / 2 + 0.012), floor + h * 0.34, front - d * 0.62),
                     (0.03, 0.04, 0.22))  # door handle
            self.mirror((sx * (w / 2 - 0.05), top - 0.55, front - 0.05),
                        (sx * (w / 2 + 0.28), top - 0.6, front + 0.05))
            self.steps(sx * (w / 2 - 0.08), front - d * 0.45, floor - 0.05, 2, 0.45)
            self.lamp("headlamp", (sx * (w / 2 - 0.3), floor - 0.08, front + 0.09), (0.3, 0.14, 0.04))
            self.lamp("amber", (sx * (w / 2 - 0.08), floor - 0.08, front + 0.09), (0.1, 0.1, 0.03))
        self.grille((0, floor + h * 0.22, front + 0.025), w * 0.55, h * 0.3)
        self.box("dark", (0, floor - 0.12, front + 0.04), (w + 0.06, 0.3, 0.14), 0.03)
        if stripe:
            self.box(stripe, (0, floor + h * 0.4, front + 0.015), (w + 0.005, 0.1, 0.03))
        for x in (-0.5, -0.17, 0.17, 0.5):
            self.lamp("amber", (x * w / 2.3, top + 0.1, front - 0.3), (0.12, 0.06, 0.04))

    def chassis(self, z_rear, z_front, y, rails=0.9, height=0.28):
        """Two frame rails with cross members (trucks and their kind)."""
        for sx in (-1, 1):
            self.box("dark", (sx * rails / 2, y, (z_rear + z_front) / 2),
                     (0.14, height, z_front - z_rear), 0.01)
        n = max(2, int((z_front - z_rear) / 1.2))
        for i in range(n + 1):
            z = z_rear + (z_front - z_rear) * i / n
            self.box("dark", (0, y, z), (rails, height * 0.6, 0.1))

    def mudguard(self, x, z, y_top, width, length=0.9):
        self.box("black", (x, y_top, z), (width, 0.05, length), 0.01)
        self.box("black", (x, y_top - 0.12, z - length / 2 - 0.02), (width, 0.3, 0.04))

    def tail_lights(self, z, y, half_width):
        for sx in (-1, 1):
            self.lamp("taillamp", (sx * half_width, y, z), (0.26, 0.12, 0.04), "back")
            self.lamp("amber", (sx * (half_width - 0.22), y, z), (0.12, 0.12, 0.04), "back")

    def finish(self):
        if self.shared is not None:
            mesh = self.shared
        elif len(self.bm.faces) == 0:
            mesh = None
        else:
            mesh = bpy.data.meshes.new(self.name)
            self.bm.to_mesh(mesh)
            for key in self.slots:
                mesh.materials.append(self.model.material(key))
            mesh.use_auto_smooth = True
            mesh.auto_smooth_angle = SMOOTH_ANGLE
        self.bm.free()
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        if self.parent is not None:
            obj.parent = self.parent.obj
        obj.location = blender(self.at)
        self.obj = obj
        return obj


class Model:
    """A model being built; `export()` writes it."""

    def __init__(self, name):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.name = name
        self.nodes = []
        self.materials = {}
        self.images = {}
        self.wheels = {}

    def node(self, name, parent=None, at=(0, 0, 0)):
        n = Node(self, name, parent, at)
        self.nodes.append(n)
        return n

    def material(self, key):
        if key in self.materials:
            return self.materials[key]
        colour, roughness, metallic, emission = PALETTE[key]
        m = bpy.data.materials.new(key)
        m.use_nodes = True
        bsdf = m.node_tree.nodes["Principled BSDF"]
        bsdf.inputs["Base Color"].default_value = (*colour, 1.0)
        bsdf.inputs["Roughness"].default_value = roughness
        bsdf.inputs["Metallic"].default_value = metallic
        if emission is not None:
            bsdf.inputs["Emission"].default_value = (*emission, 1.0)
            bsdf.inputs["Emission Strength"].default_value = 1.0
        m.diffuse_color = (*colour, 1.0)  # the viewport's (and Workbench previews') colour
        m.roughness = roughness
        m.metallic = metallic
        if key in TEXTURES:
            tex = m.node_tree.nodes.new("ShaderNodeTexImage")
            tex.image = self._image(key)
            m.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
        self.materials[key] = m
        return m

    def _image(self, key):
        w, h, pixel = TEXTURES[key]
        img = bpy.data.images.new(key, w, h, alpha=False)
        px = []
        for y in range(h):
            for x in range(w):
                px.extend(pixel(x / w, y / h))
        img.pixels = px
        img.file_format = "PNG"
        img.pack()
        return img

    def wheel(self, name, parent, at, radius, width, side, rim="grey", lugs=16, hub=0.55,
              tread=True, depth=None, spokes=0):
        """A tyre with tread lugs around a painted rim, its axle along X; `side` is -1 for a
        left wheel, +1 for a right one (the rim's face looks outward). Wheels of one size and
        side share their mesh."""
        n = self.node(name, parent, at)
        key = (round(radius, 3), round(width, 3), side, rim, lugs, round(hub, 3), tread, depth,
               spokes)
        if key in self.wheels:
            n.shared = self.wheels[key]
            return n
        build_tyre(n, radius, width, side, rim, lugs, hub, tread, depth, spokes)
        mesh = bpy.data.meshes.new("wheel_%d" % len(self.wheels))
        n.bm.to_mesh(mesh)
        for k in n.slots:
            mesh.materials.append(self.material(k))
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = SMOOTH_ANGLE
        n.shared = mesh
        self.wheels[key] = mesh
        return n

    def ram(self, name, barrel_parent, barrel_at, rod_parent, rod_at, radius=0.07,
            barrel_length=None, rod_length=None):
        """A hydraulic ram as two nodes, "<name>Barrel" on one part and "<name>Rod" on the
        other, each modelled along its +Y from its mount: the game turns each toward the other's
        mount (AimConstraint), so the ram stays whole as the parts move. Lengths default to
        0.65 of the mounts' distance as built."""
        a, b = v3(barrel_at), v3(rod_at)
        world_a = self._world(barrel_parent, a)
        world_b = self._world(rod_parent, b)
        gap = (world_b - world_a).length
        lb = barrel_length or gap * 0.65
        lr = rod_length or gap * 0.65
        barrel = self.node(name + "Barrel", barrel_parent, a)
        barrel.rod("dark", (0, 0, 0), (0, lb, 0), radius, 10)
        barrel.cylinder("dark", (0, 0, 0), "x", radius * 1.1, radius * 1.8, 8)
        barrel.cylinder("dark", (0, lb - 0.02, 0), "y", radius * 1.15, 0.06, 10)
        rod = self.node(name + "Rod", rod_parent, b)
        rod.rod("chrome", (0, 0, 0), (0, lr, 0), radius * 0.55, 8)
        rod.cylinder("dark", (0, 0, 0), "x", radius * 1.0, radius * 1.6, 8)
        return barrel, rod

    def _world(self, node, p):
        while node is not None:
            p = v3(p) + node.at
            node = node.parent
        return v3(p)

    def export(self, path):
        """Writes the model to `path` under assets/models/ ("machines/Digger.glb")."""
        path = os.path.normpath(os.path.join(ASSETS_MODELS, path))
        for n in self.nodes:
            n.finish()
        bpy.context.view_layer.update()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        bpy.ops.export_scene.gltf(
            filepath=path, export_format="GLB", export_yup=True, export_apply=False,
            export_texcoords=True, export_normals=True, export_materials="EXPORT",
            export_cameras=False, export_lights=False, export_animations=False,
            export_extras=False)
        tris = 0
        for obj in bpy.context.scene.objects:
            if obj.type == "MESH":
                obj.data.calc_loop_triangles()
                tris += len(obj.data.loop_triangles)
                if os.environ.get("KIT_VERBOSE"):
                    print("  %s: %d" % (obj.name, len(obj.data.loop_triangles)))
        print("model %s: %d triangles, %d nodes -> %s" % (self.name, tris, len(self.nodes), path))
        return tris


def carrier(m, paint):
    """The wheeled carrier of the crane cutter and the crane driller: a long low chassis, a
    one-man cab at the front left, the engine deck at the back right, four big tyres."""
    body = m.node("Body")
    body.box(paint, (0, 1.05, 0), (2.2, 0.55, 4.4), 0.05)
    body.box("dark", (0, 0.72, 0), (1.2, 0.3, 4.2), 0.03)
    body.cab((-0.6, 2.1, 1.2), (1.0, 1.5, 1.4), paint, roof="white")
    body.beacon((-0.6, 2.95, 0.9))
    body.lamp("headlamp", (-0.85, 2.7, 1.93), (0.12, 0.1, 0.04))
    body.mirror((-1.1, 2.5, 1.8), (-1.3, 2.45, 2.0))
    body.box(paint, (0.4, 1.45, -0.6), (1.4, 0.35, 2.6), 0.06)           # engine deck
    body.grille((0.4, 1.45, -1.91), 1.0, 0.25, "back")
    body.rod("chrome", (0.95, 1.85, -1.4), (0.95, 2.5, -1.4), 0.05, 8)
    body.box("hazard", (0, 1.0, -2.21), (2.1, 0.3, 0.02), uv_scale=2.0)
    body.box("hazard", (0, 1.0, 2.21), (2.1, 0.3, 0.02), uv_scale=2.0)
    body.tail_lights(-2.22, 1.2, 0.85)
    for sx in (-1, 1):
        body.lamp("headlamp", (sx * 0.85, 1.15, 2.22), (0.2, 0.12, 0.04))
        for z in (1.6, -1.6):
            body.box("black", (sx * 1.1, 1.43, z), (0.6, 0.05, 1.3), 0.02)
        # Outriggers folded up at the corners.
        for z in (1.95, -1.95):
            body.box("dark", (sx * 1.2, 0.9, z), (0.18, 0.7, 0.18), 0.02)
            body.box("dark", (sx * 1.2, 0.52, z), (0.3, 0.05, 0.3), 0.01)
    wheels = m.node("WheelModels")
    for name, x, z in (("FLModel", -1.1, 1.6), ("FRModel", 1.1, 1.6), ("RLModel", -1.1, -1.6),
                       ("RRModel", 1.1, -1.6)):
        m.wheel(name, wheels, (x, 0.6, z), 0.6, 0.5, -1 if x < 0 else 1, rim=paint, lugs=12)
    return body


def clip(polygon, axis, value, keep_above):
    """The part of a convex polygon of (z, y) points on one side of the line where coordinate
    `axis` (0: z, 1: y) equals `value`."""
    out = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        pin = (p[axis] >= value) == keep_above
        qin = (q[axis] >= value) == keep_above
        if pin:
            out.append(p)
        if pin != qin:
            t = (value - p[axis]) / (q[axis] - p[axis])
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def top_at(polygon, z):
    """The highest point of a (z, y) polygon's outline at `z`."""
    ys = []
    for i, p in enumerate(polygon):
        q = polygon[(i + 1) % len(polygon)]
        if min(p[0], q[0]) <= z <= max(p[0], q[0]) and p[0] != q[0]:
            ys.append(p[1] + (q[1] - p[1]) * (z - p[0]) / (q[0] - p[0]))
    return max(ys) if ys else 0.0


def car(m, paint, length=4.4, width=1.85, wheelbase=2.7, track=1.6, wheel=0.33, tyre=0.26,
        hood=0.78, deck=0.82, roof=1.22, glass_front=0.75, glass_back=-1.15, roof_front=-0.1,
        roof_back=-0.75, rim="chrome", spokes=5, trim="black", stripes=(), stripe="white"):
    """A car: the lower body as one profile with a sloping hood and deck, the glasshouse on it
    (glass with a painted roof), bumpers, lamps, mirrors, and its wheels. Returns the body node.
    Nodes: "Body", "WheelModels" with "FLModel", "FRModel", "RLModel", "RRModel" (at the wheels'
    centres, radius `wheel`), and "BrakeLight" (the brake lamps' glow, for the game to switch)."""
    h, half = length / 2, width / 2
    body = m.node("Body")
    prof = [(h - 0.05, 0.25), (h, 0.42), (h - 0.15, 0.6), (h - 0.9, hood), (glass_front, hood + 0.04),
            (glass_back, deck), (-h + 0.2, deck - 0.02), (-h, deck - 0.1), (-h, 0.35),
            (-h + 0.3, 0.22), (h - 0.4, 0.22)]
    # The middle of the body is the whole profile; its two sides are the profile with the wheel
    # arches cut out: above the arches the whole length, below them between and beyond the
    # wheels. Flared fenders run over the arches.
    inner = half - 0.42
    body.hull(paint, [Vector((sx * inner, y, z)) for (z, y) in prof for sx in (-1, 1)])
    arch, gap = 2 * wheel + 0.05, wheel + 0.07
    zf, zr = wheelbase / 2, -wheelbase / 2
    below = clip(prof, 1, arch, False)
    pieces = [clip(prof, 1, arch, True), clip(below, 0, zf + gap, True),
              clip(clip(below, 0, zf - gap, False), 0, zr + gap, True),
              clip(below, 0, zr - gap, False)]
    for piece in pieces:
        if len(piece) >= 3:
            for sx in (-1, 1):
                body.hull(paint, [Vector((sx * x, y, z)) for (z, y) in piece
                                  for x in (inner - 0.02, half)])
    for z in (zf, zr):  # only where the body is too low over an arch to close it
        if min(top_at(prof, z - gap), top_at(prof, z + gap)) < arch + 0.03:
            for sx in (-1, 1):
                body.box(paint, (sx * (half - 0.19), arch + 0.02, z), (0.4, 0.07, 2 * gap + 0.1),
                         0.025)
    gb = hood + 0.04
    body.hull("glass", [Vector((sx * wx, y, z)) for sx in (-1, 1) for (z, y, wx) in
                        ((glass_front, gb, half - 0.12), (glass_back, deck, half - 0.12),
                         (roof_front, roof, half - 0.3), (roof_back, roof, half - 0.3))])
    body.hull(paint, [Vector((sx * wx, y, z)) for sx in (-1, 1) for (z, y, wx) in
                      ((roof_front + 0.04, roof + 0.015, half - 0.3),
                       (roof_back - 0.04, roof + 0.015, half - 0.3),
                       (roof_front + 0.1, roof + 0.05, half - 0.36),
                       (roof_back - 0.08, roof + 0.05, half - 0.36))])
    # Stripes lying on the hood, the roof and the deck, each a strip along the profile.
    tops = [[(h - 0.15, 0.6), (h - 0.9, hood), (glass_front + 0.02, hood + 0.04)],
            [(roof_front + 0.1, roof + 0.05), (roof_back - 0.08, roof + 0.05)],
            [(glass_back - 0.02, deck), (-h + 0.2, deck - 0.02)]]
    for x0, x1 in stripes:
        for top in tops:
            body.hull(stripe, [Vector((x, y + dy, z)) for (z, y) in top for x in (x0, x1)
                               for dy in (0.004, 0.014)])
    for sx in (-1, 1):
        body.box(trim, (sx * (half - 0.02), 0.3, 0), (0.06, 0.1, wheelbase - 2 * wheel - 0.2))
        body.lamp("headlamp", (sx * (half - 0.3), 0.58, h - 0.1), (0.34, 0.1, 0.05))
        body.lamp("taillamp", (sx * (half - 0.25), deck - 0.18, -h + 0.02), (0.36, 0.1, 0.04),
                  "back")
        body.mirror((sx * (half - 0.1), gb + 0.08, glass_front - 0.15),
                    (sx * (half + 0.08), gb + 0.1, glass_front - 0.2))
    body.box(trim, (0, 0.34, h - 0.02), (width - 0.3, 0.14, 0.06), 0.02)    # front intake
    body.box(trim, (0, 0.32, -h + 0.02), (width - 0.2, 0.12, 0.06), 0.02)   # rear bumper
    for x in (-0.35, 0.35):
        body.cylinder("chrome", (x, 0.3, -h - 0.02), "z", 0.045, 0.12, 8)  # exhausts
    glow = m.node("BrakeLight", at=(0, deck - 0.18, -h - 0.005))
    for sx in (-1, 1):
        glow.box("brakeglow", (sx * (half - 0.25), 0, -0.03), (0.34, 0.08, 0.02))
    wheels = m.node("WheelModels")
    for name, x, z in (("FLModel", -track / 2, wheelbase / 2), ("FRModel", track / 2, wheelbase / 2),
                       ("RLModel", -track / 2, -wheelbase / 2), ("RRModel", track / 2, -wheelbase / 2)):
        m.wheel(name, wheels, (x, wheel, z), wheel, tyre, -1 if x < 0 else 1, rim=rim, lugs=18,
                depth=0.025, hub=0.68, spokes=spokes)
    return body


def build_tyre(n, radius, width, side, rim, lugs, hub, tread, depth=None, spokes=0):
    """Carcass with rounded shoulders, staggered tread lugs, a dished rim with a hub and nuts."""
    r, w = radius, width
    if depth is None:
        depth = min(0.05 + r * 0.04, 0.09) if tread else 0.0
    core = r - depth
    seg = 16
    shoulder = [ring((x, 0, 0), "x", rr, seg) for x, rr in
                ((-w / 2, core * 0.72), (-w / 2 + 0.04, core), (w / 2 - 0.04, core),
                 (w / 2, core * 0.72))]
    n.hull("rubber", [p for rg in shoulder for p in rg])
    if tread:
        pitch = 2 * math.pi / lugs
        for row, (x0, x1) in enumerate(((-w * 0.46, -0.01), (0.01, w * 0.46))):
            for i in range(lugs):
                a0 = pitch * (i + 0.5 * row)
                a1 = a0 + pitch * 0.55
                slant = pitch * 0.22 * (1 if row == 0 else -1)
                pts = []
                for x, lean in ((x0, 0.0), (x1, slant)) if row == 0 else ((x0, slant), (x1, 0.0)):
                    for a in (a0 + lean, a1 + lean):
                        for rr in (core - 0.01, r):
                            pts.append(Vector((x, math.cos(a) * rr, math.sin(a) * rr)))
                n.hull("rubber", pts)
    # The rim shows through the sidewall's opening, a little proud of it, on the outer side.
    face = side * (w / 2 + 0.012)
    n.cylinder(rim, (face * 0.5, 0, 0), "x", core * hub, abs(face), 14)
    n.cylinder("dark", (face + side * 0.03, 0, 0), "x", core * hub * 0.38, 0.05, 8)
    for k in range(5):
        a = 2 * math.pi * k / 5
        r5 = core * hub * 0.58
        n.box("steel", (face + side * 0.015, math.cos(a) * r5, math.sin(a) * r5), (0.03, 0.05, 0.05))
    for k in range(spokes):  # a sports wheel's spokes, dark between them
        a = 2 * math.pi * (k + 0.5) / spokes
        arm = core * hub * 0.62
        n.box("dark", (face + side * 0.008, math.cos(a) * arm, math.sin(a) * arm),
              (0.02, core * hub * 0.55, core * hub * 0.2), 0.0, rot("X", -math.degrees(a)))
    # The far side's face, plain, so the wheel looks whole from either side.
    n.cylinder("dark", (-side * (w / 2 + 0.004), 0, 0), "x", core * hub * 0.8, 0.01, 10)


def track(n, x, z_rear, z_front, y, radius, width, shoes=30, material="dark"):
    """A crawler track around a sprocket and an idler of `radius` at z_rear and z_front (height
    y): shoe plates with grousers along the loop, the frame between them and rollers under it."""
    length = z_front - z_rear
    perimeter = 2 * length + 2 * math.pi * radius
    step = perimeter / shoes
    for i in range(shoes):
        s = (i + 0.5) * step
        if s < length:  # bottom run, rear to front
            p, tangent = Vector((x, y - radius, z_rear + s)), 0.0
        elif s < length + math.pi * radius:  # around the front
            a = (s - length) / radius
            p = Vector((x, y - math.cos(a) * radius, z_front + math.sin(a) * radius))
            tangent = -math.degrees(a)
        elif s < 2 * length + math.pi * radius:  # top run, front to rear
            p, tangent = Vector((x, y + radius, z_front - (s - length - math.pi * radius))), 180.0
        else:  # around the rear
            a = (s - 2 * length - math.pi * radius) / radius
            p = Vector((x, y + math.cos(a) * radius, z_rear - math.sin(a) * radius))
            tangent = 180.0 - math.degrees(a)
        m = rot("X", tangent)
        # A shoe plate with its grouser: wide where it meets the chain, a ridge outside.
        pts = [Vector((x0, y0, z0)) for x0 in (-width / 2, width / 2) for (z0, y0) in
               ((-step * 0.46, 0.03), (step * 0.46, 0.03), (step * 0.3, -0.03),
                (step * 0.05, -0.075), (-step * 0.05, -0.075), (-step * 0.3, -0.03))]
        n.hull(material, [p + m @ q for q in pts])
    n.box("dark", (x, y, (z_rear + z_front) / 2), (width * 0.7, radius * 1.3, length), 0.04)
    for k in range(1, 4):
        zz = z_rear + length * k / 4
        n.cylinder("dark", (x, y - radius + 0.12, zz), "x", 0.14, width * 0.75, 10)
