"""Building blocks for the site props, run inside Blender (bpy, bmesh).

Every prop is one mesh made of simple parts, written in the game's axes: x to the right, y up,
z forward (the way a prop faces). Sizes are metres. The prop's origin is on the ground, in the
middle of its footprint, so a prefab places it by its position alone. The colours come from one
palette, so every prop on a site matches.

Blender is z-up and glTF y-up; the exporter maps Blender (x, y, z) to glTF (x, z, -y). glTF's
+x is a model's left side and the game's +x its right, so the loader mirrors x. Parts are
turned from game axes into Blender's with (x, y, z) -> (-x, -z, y): the front (+z) of a prop
faces Blender's -y, as in Blender's front view, and the game sees it as written here.
"""

import math
import os
import random

import bmesh
import bpy
from mathutils import Matrix, Vector

# One palette for every prop. Colours go on the mesh's corners (vertex colours), so a prop is
# one material and one draw, however many colours it has.
PALETTE = {
    "orange": "#f07820",
    "white": "#ecebe4",
    "black": "#26262a",
    "red": "#c8342b",
    "yellow": "#f2b51c",
    "blue": "#2f6fa8",
    "green": "#3f7a4a",
    "steel": "#8a8d91",
    "dark_steel": "#4a4d52",
    "galvanised": "#b4b8b9",
    "concrete": "#b5b2aa",
    "concrete_dark": "#8f8c85",
    "wood": "#b08352",
    "wood_dark": "#7a5634",
    "glass": "#3d5566",
    "cabin": "#dcdcd4",
    "container_red": "#b04a33",
    "container_blue": "#2f679a",
    "container_green": "#43794f",
    "foliage": "#4f7a34",
    "foliage_dark": "#355a26",
    "foliage_light": "#6f9440",
    "bark": "#5b4030",
    "rock": "#8a857c",
    "rock_dark": "#6b665f",
    "gravel": "#8b8478",
    "sand": "#d4b783",
    "dirt": "#7a5a3c",
    "snow": "#eef3f7",
    "brick": "#a5503a",
    "sack": "#d8cfb8",
    "lamp": "#fff4c8",  # the lamp material's colour
    "rubber": "#1c1c1e",
    "crane_yellow": "#f2b51c",
}

# The materials: every colour is "paint" but the lamp's, which lights itself, and the ground
# surfaces laid as pieces of road, which show the ground textures (assets/textures/ground).
SURFACES = {"paint": (0.75, 0.0, None), "lamp": (0.3, 0.0, 1.0)}  # roughness, metallic, glow
TEXTURED = {"road": "road.png", "dirt_track": "dirt_track.png"}
TEXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets",
                        "textures", "ground")

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets",
                   "models", "props")

# Game axes (x right, y up, z forward) to Blender's (-x, -z, y). It mirrors, so faces are
# turned outwards again before export (`finish`).
GAME_TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def linear_to_srgb(c):
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def corner_colour(key):
    """The palette colour as stored in the mesh's byte colour layer, which holds sRGB values
    and reads back as linear ones: storing the sRGB form of the palette value reads back the
    palette value itself. The game shades colours as they are written, as it does a
    MeshRenderer's colour, so that value is what goes into the file."""
    return tuple(linear_to_srgb(c) for c in hex_rgb(PALETTE[key])) + (1.0,)


def textured_material(surface):
    """A ground texture on a surface: its picture goes into the model file."""
    m = bpy.data.materials.new("gw_" + surface)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = 0.9
    bsdf.inputs["Metallic"].default_value = 0.0
    image = m.node_tree.nodes.new("ShaderNodeTexImage")
    image.image = bpy.data.images.load(os.path.normpath(os.path.join(TEXTURES,
                                                                     TEXTURED[surface])))
    m.node_tree.links.new(image.outputs["Color"], bsdf.inputs["Base Color"])
    m.use_backface_culling = True
    return m


def material(surface):
    """The material of that surface, made once per file: white, tinted by the corners."""
    name = "gw_" + surface
    m = bpy.data.materials.get(name)
    if m:
        return m
    if surface in TEXTURED:
        return textured_material(surface)
    roughness, metallic, glow = SURFACES[surface]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (1.0, 1.0, 1.0, 1.0)
    bsdf.inputs["Roughness"].default_value = roughness
    bsdf.inputs["Metallic"].default_value = metallic
    if glow:
        rgb = hex_rgb(PALETTE[surface])
        bsdf.inputs["Emission"].default_value = (*rgb, 1.0)
        bsdf.inputs["Emission Strength"].default_value = glow
    m.roughness = roughness
    m.metallic = metallic
    m.use_backface_culling = True  # closed shapes: exported single-sided
    return m


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def euler(rotation):
    """Euler degrees in game axes applied z, then x, then y (as the scene files do)."""
    rx, ry, rz = (math.radians(a) for a in rotation)
    return (Matrix.Rotation(ry, 4, "Y") @ Matrix.Rotation(rx, 4, "X") @
            Matrix.Rotation(rz, 4, "Z"))


class Prop:
    """One prop's mesh, put together from parts in game axes."""

    def __init__(self, name, seed=None):
        self.name = name
        self.bm = bmesh.new()
        self.colours = self.bm.loops.layers.color.new("Col")
        self.uvs = None  # made by the first textured part
        self.open_faces = set()  # flat strips: turned to face up, not outwards
        self.two_sided = set()  # cards and discs: each face faces as it was made
        self.materials = []
        self.rng = random.Random(seed if seed is not None else name)
        self.frame = [Matrix.Identity(4)]  # nested placements (see `group`)

    # -- placement -----------------------------------------------------------------------
    def group(self, position=(0, 0, 0), rotation=(0, 0, 0)):
        """Parts added inside `with prop.group(...)` are moved and turned together."""
        prop = self

        class _Group:
            def __enter__(self):
                m = Matrix.Translation(Vector(position)) @ euler(rotation)
                prop.frame.append(prop.frame[-1] @ m)

            def __exit__(self, *exc):
                prop.frame.pop()

        return _Group()

    def _index(self, key):
        m = material(key if key in SURFACES or key in TEXTURED else "paint")
        if m not in self.materials:
            self.materials.append(m)
        return self.materials.index(m)

    def _take(self, geom_verts, key, local):
        """Moves freshly made vertices into place and gives their faces a material."""
        matrix = GAME_TO_BLENDER @ self.frame[-1] @ local
        bmesh.ops.transform(self.bm, matrix=matrix, verts=geom_verts)
        index = self._index(key)
        colour = corner_colour(key) if key in PALETTE else (1.0, 1.0, 1.0, 1.0)
        faces = {f for v in geom_verts for f in v.link_faces}
        for f in faces:
            f.material_index = index
            f.smooth = True
            for corner in f.loops:
                corner[self.colours] = colour
        return faces

    # -- parts ---------------------------------------------------------------------------
    def box(self, size, centre, key, rotation=(0, 0, 0), skip=()):
        """A box of full extents `size` centred at `centre`. `skip` leaves out the sides that
        nobody sees, named by the way they face in the box's own axes ("-y" for the one on the
        ground, "+z" for one against a wall): two triangles fewer each to draw."""
        r = bmesh.ops.create_cube(self.bm, size=1.0)
        if skip:
            self._drop_sides(r["verts"], skip)
        local = (Matrix.Translation(Vector(centre)) @ euler(rotation) @
                 Matrix.Diagonal((*size, 1.0)))
        return self._take(r["verts"], key, local)

    def block(self, x0, x1, y0, y1, z0, z1, key, skip=()):
        """A box between two corners, the easiest way to lay out buildings."""
        return self.box((x1 - x0, y1 - y0, z1 - z0),
                        ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), key, skip=skip)

    # The sides of a part by the way they face in its own axes (game axes: a part is made
    # round the origin in game axes and only then placed and turned into Blender's).
    SIDES = {"+x": (1, 0, 0), "-x": (-1, 0, 0), "+y": (0, 1, 0), "-y": (0, -1, 0),
             "+z": (0, 0, 1), "-z": (0, 0, -1)}

    def _drop_sides(self, verts, skip):
        faces = {f for v in verts for f in v.link_faces}
        gone = []
        for name in skip:
            axis = Vector(self.SIDES[name])
            gone += [f for f in faces if f.calc_center_median().normalized().dot(axis) > 0.9]
        bmesh.ops.delete(self.bm, geom=gone, context="FACES_ONLY")

    def cylinder(self, radius, height, base, key, segments=12, top_radius=None,
                 rotation=(0, 0, 0), caps=(True, True)):
        """A cylinder (or a cone, given `top_radius`) standing on `base`, along local +y.
        `caps` says whether its bottom and its top are closed: leave out one that stands on
        something or is hidden inside another part."""
        top = radius if top_radius is None else top_radius
        r = bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=False, segments=segments,
                                  radius1=radius, radius2=top, depth=height)
        if not all(caps):
            # The caps are the faces centred on the axis, the bottom one below the middle.
            faces = {f for v in r["verts"] for f in v.link_faces}
            gone = [f for f in faces if f.calc_center_median().xy.length < 1e-6 and
                    not caps[0 if f.calc_center_median().z < 0 else 1]]
            bmesh.ops.delete(self.bm, geom=gone, context="FACES_ONLY")
        # bmesh makes it along Blender's z, centred: turn it to game y and stand it on its base.
        local = (Matrix.Translation(Vector(base)) @ euler(rotation) @
                 Matrix.Translation((0, height / 2, 0)) @ Matrix.Rotation(-math.pi / 2, 4, "X"))
        return self._take(r["verts"], key, local)

    def tube(self, radius, p0, p1, key, segments=8, ends=True):
        """A round bar from point p0 to point p1 (pipes, poles, rails); `ends` closes it."""
        a, b = Vector(p0), Vector(p1)
        d = b - a
        r = bmesh.ops.create_cone(self.bm, cap_ends=ends, cap_tris=False, segments=segments,
                                  radius1=radius, radius2=radius, depth=d.length)
        local = (Matrix.Translation((a + b) / 2) @
                 Vector((0, 0, 1)).rotation_difference(d.normalized()).to_matrix().to_4x4())
        # create_cone's axis is its local z; the matrix above turns z onto the bar.
        return self._take(r["verts"], key, local)

    def beam(self, p0, p1, thickness, key, up=(0, 1, 0), ends=True):
        """A square bar from p0 to p1 (lattice members, rails, struts). Without `ends` its two
        end faces are left out: a third fewer triangles where nobody sees them (wires, the
        members of a lattice)."""
        a, b = Vector(p0), Vector(p1)
        d = b - a
        r = bmesh.ops.create_cube(self.bm, size=1.0)
        if not ends:
            caps = [f for f in {f for v in r["verts"] for f in v.link_faces}
                    if abs(f.normal.z) > 0.5]
            bmesh.ops.delete(self.bm, geom=caps, context="FACES_ONLY")
        forward = d.normalized()
        side = Vector(up).cross(forward)
        if side.length < 1e-4:
            side = Vector((1, 0, 0)).cross(forward)
        side.normalize()
        upv = forward.cross(side)
        basis = Matrix((side, upv, forward)).transposed().to_4x4()
        local = (Matrix.Translation((a + b) / 2) @ basis @
                 Matrix.Diagonal((thickness, thickness, d.length, 1.0)))
        return self._take(r["verts"], key, local)

    def sphere(self, size, centre, key, subdivisions=1, roughness=0.0, flat_bottom=None):
        """An icosphere of diameters `size`; `roughness` pushes its points in and out (rocks,
        foliage), `flat_bottom` (-0.5..0.5 of the height) cuts its underside flat. The cut is
        left open: it lies on the ground or on what the part rests on, where nobody sees it,
        and it would be a good part of the triangles."""
        r = bmesh.ops.create_icosphere(self.bm, subdivisions=subdivisions, radius=0.5)
        verts = r["verts"]
        for v in verts:
            if roughness:
                v.co *= 1.0 + (self.rng.random() - 0.5) * 2.0 * roughness
            if flat_bottom is not None and v.co.y < flat_bottom:
                v.co.y = flat_bottom
        if flat_bottom is not None:
            faces = {f for v in verts for f in v.link_faces}
            gone = [f for f in faces if all(abs(v.co.y - flat_bottom) < 1e-6 for v in f.verts)]
            bmesh.ops.delete(self.bm, geom=gone, context="FACES_ONLY")
        local = Matrix.Translation(Vector(centre)) @ Matrix.Diagonal((*size, 1.0))
        return self.flat(self._take(verts, key, local))

    def card(self, p0, p1, width, key, normal=(0, 0, 1)):
        """A flat bar of `width` from p0 to p1, lying across `normal`, with a face on each side:
        half the triangles of a square bar, for members too thin to show their depth (the
        wires of a mesh fence, the bracing of a lattice)."""
        a, b = Vector(p0), Vector(p1)
        side = Vector(normal).cross(b - a).normalized() * (width / 2)
        corners = (a - side, a + side, b + side, b - side)
        verts = []
        for order in (corners, tuple(reversed(corners))):
            face = self.bm.faces.new([self.bm.verts.new(c) for c in order])
            self.two_sided.add(face)
            verts += face.verts
        self._take(verts, key, Matrix.Identity(4))

    def disc(self, radius, centre, normal, key, segments=12):
        """A flat round face at `centre` seen from the side `normal` points to: the end of
        something whose other side nobody sees."""
        n = Vector(normal).normalized()
        u = n.orthogonal().normalized() * radius
        w = n.cross(u)
        c = Vector(centre)
        ring = [c + u * math.cos(a) + w * math.sin(a)
                for a in (2 * math.pi * i / segments for i in range(segments))]
        face = self.bm.faces.new([self.bm.verts.new(q) for q in ring])
        self._take(list(face.verts), key, Matrix.Identity(4))
        face.normal_update()
        facing = (GAME_TO_BLENDER @ self.frame[-1]).to_3x3() @ n
        if face.normal.dot(facing) < 0:
            face.normal_flip()
        self.two_sided.add(face)  # faces as made: not turned by `finish`
        return face

    def prism(self, outline, depth, centre, key, rotation=(0, 0, 0)):
        """A flat shape of `outline` (x, y points, counter-clockwise) given `depth` along z."""
        verts_front, verts_back = [], []
        for x, y in outline:
            verts_front.append(self.bm.verts.new((x, y, depth / 2)))
            verts_back.append(self.bm.verts.new((x, y, -depth / 2)))
        self.bm.faces.new(verts_front)
        self.bm.faces.new(list(reversed(verts_back)))
        n = len(outline)
        for i in range(n):
            j = (i + 1) % n
            self.bm.faces.new((verts_front[i], verts_back[i], verts_back[j], verts_front[j]))
        local = Matrix.Translation(Vector(centre)) @ euler(rotation)
        return self._take(verts_front + verts_back, key, local)

    def strip(self, left, right, along, key, across=(0.0, 1.0)):
        """A textured ribbon through pairs of points (left and right edges, in order): u runs
        across it from `across[0]` to `across[1]`, v is `along` at each pair (repeats of the
        picture from the start)."""
        if self.uvs is None:
            self.uvs = self.bm.loops.layers.uv.new("UVMap")
        lv = [self.bm.verts.new(p) for p in left]
        rv = [self.bm.verts.new(p) for p in right]
        faces = []
        for i in range(len(left) - 1):
            f = self.bm.faces.new((lv[i], rv[i], rv[i + 1], lv[i + 1]))
            uv = ((across[0], along[i]), (across[1], along[i]), (across[1], along[i + 1]),
                  (across[0], along[i + 1]))
            for corner, value in zip(f.loops, uv):
                corner[self.uvs].uv = value
            faces.append(f)
        self._take(lv + rv, key, Matrix.Identity(4))
        self.open_faces.update(faces)
        return faces

    def flat(self, faces):
        """Shows these faces flat-shaded (low-poly facets)."""
        for f in faces:
            f.smooth = False
        return faces

    # -- output --------------------------------------------------------------------------
    def bounds(self):
        """The smallest and largest corner of the prop in game axes."""
        points = [GAME_TO_BLENDER.inverted() @ v.co for v in self.bm.verts]
        lo = Vector(tuple(min(p[i] for p in points) for i in range(3)))
        hi = Vector(tuple(max(p[i] for p in points) for i in range(3)))
        return lo, hi

    @staticmethod
    def _colours_on_points(mesh):
        """Moves the corner colours onto the vertices. Blender 3.4's exporter reads corner
        colours by vertex number, which scrambles them; parts never share vertices, so a colour
        per vertex says the same."""
        corners = mesh.color_attributes["Col"]
        values = [tuple(corners.data[i].color) for i in range(len(mesh.loops))]
        per_vertex = [None] * len(mesh.vertices)
        for loop in mesh.loops:
            per_vertex[loop.vertex_index] = values[loop.index]
        mesh.color_attributes.remove(corners)
        points = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        for i, colour in enumerate(per_vertex):
            points.data[i].color = colour or (1.0, 1.0, 1.0, 1.0)
        mesh.color_attributes.active_color = points

    def finish(self):
        """Writes assets/models/props/NAME.glb; returns its path and triangle count."""
        # Closed parts face outwards; flat strips (open, seen from above) face up.
        closed = [f for f in self.bm.faces
                  if f not in self.open_faces and f not in self.two_sided]
        bmesh.ops.recalc_face_normals(self.bm, faces=closed)
        for f in self.open_faces:
            f.normal_update()
        down = [f for f in self.open_faces if f.normal.z < 0]
        if down:
            bmesh.ops.reverse_faces(self.bm, faces=down)
        mesh = bpy.data.meshes.new(self.name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        self._colours_on_points(mesh)
        for m in self.materials:
            mesh.materials.append(m)
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.radians(35)
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        triangles = sum(len(p.vertices) - 2 for p in mesh.polygons)
        os.makedirs(OUT, exist_ok=True)
        path = os.path.normpath(os.path.join(OUT, self.name + ".glb"))
        bpy.ops.object.select_all(action="DESELECT")
        obj.select_set(True)
        bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", use_selection=True,
                                  export_apply=True, export_yup=True, export_texcoords=True,
                                  export_normals=True, export_materials="EXPORT",
                                  export_colors=True, export_cameras=False,
                                  export_lights=False, export_animations=False)
        bpy.data.objects.remove(obj)
        return path, triangles
