// glTF 2.0 files into ModelData through tinygltf. tinygltf parses the file and its buffers; the
// accessors are read here, each one checked against its buffer before a byte of it is used,
// because the library leaves that to its callers. The node tree alone is read from the file's
// JSON without tinygltf (see readTree).
#define GLM_ENABLE_EXPERIMENTAL
#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>
#include <optional>

#include "engine/assets/JsonDocument.h"
#include "engine/graphics/ImageFile.h"
#include "engine/graphics/Model.h"

namespace gw {

namespace {

// Replaces whatever `error` held. Returning false lets a caller set the reason and leave in one
// statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Every picture goes through our own decoder, so a model's textures come out as 8-bit RGBA
// like any other texture.
bool decodeEmbeddedImage(tinygltf::Image* image, const int index, std::string* error, std::string*,
                         int, int, const unsigned char* bytes, int size, void*) {
    Bitmap decoded;
    std::string why;
    // A negative size counts as 0, which decodeImage() refuses as an empty file.
    if (!decodeImage(bytes, static_cast<size_t>(std::max(size, 0)), decoded, why)) {
        // Appended, not assigned, because tinygltf gathers its messages in this one string; the
        // pointer may be null.
        if (error) *error += "image " + std::to_string(index) + ": " + why;
        return false;
    }
    // These fields must describe the bytes moved in below, 4 per pixel: readMaterials() compares
    // them with the buffer's length and takes no other layout.
    image->width = decoded.width;
    image->height = decoded.height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(decoded.rgba);
    return true;
}

// A checked view of one accessor's elements.
class AccessorView {
public:
    // Empty, with the reason in `error`, when the accessor is not of one of `types` or runs
    // past its buffer.
    static std::optional<AccessorView> of(const tinygltf::Model& m, int index,
                                          std::initializer_list<int> types, std::string& error) {
        // The index comes straight from the file, so it is checked at both ends before use, as are
        // the buffer view's and the buffer's indices further down.
        if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) {
            error = "accessor " + std::to_string(index) + " does not exist";
            return std::nullopt;
        }
        const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
        const std::string name = "accessor " + std::to_string(index);
        if (std::find(types.begin(), types.end(), a.type) == types.end()) {
            error = name + " has the wrong element type";
            return std::nullopt;
        }
        // A sparse accessor keeps some elements in a separate list of replacements, which get()
        // and index() do not look at.
        if (a.sparse.isSparse) {
            error = name + " is sparse, which models here may not be";
            return std::nullopt;
        }
        // glTF lets an accessor go without a buffer view, meaning all zeros; here that is refused,
        // as there would be no bytes to point at.
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) {
            error = name + " has no buffer view";
            return std::nullopt;
        }
        const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m.buffers.size()) {
            error = name + ": its buffer view has no buffer";
            return std::nullopt;
        }
        const std::vector<unsigned char>& data = m.buffers[static_cast<size_t>(view.buffer)].data;
        // tinygltf answers -1 for a type it does not know, and ByteStride() does so for a stride
        // that does not fit. Those are refused below, before they are cast to size_t, where -1
        // would become enormous.
        const int componentSize =
            tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        // The distance from one element to the next: the buffer view's own stride when vertices
        // are interleaved, else the size of a packed element.
        const int stride = a.ByteStride(view);
        if (componentSize <= 0 || components <= 0 || stride <= 0) {
            error = name + " has an unknown component type or stride";
            return std::nullopt;
        }
        // Bytes in one element, without any gap after it: a VEC3 of floats takes 4 * 3 = 12.
        const size_t element = static_cast<size_t>(componentSize) * components;
        // The view must lie inside its buffer and the last element end inside the view; each
        // step is compared before it is added, so nothing written in the file can overflow.
        const bool viewFits =
            view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset;
        // The last element needs only its own size, not a full stride. Three VEC3 floats at stride
        // 32 end at 2 * 32 + 12 = 76, so a view of 76 bytes is enough. Holding count to byteLength
        // first keeps the product small enough not to wrap, and an empty accessor skips the test
        // so that count - 1 never goes below 0.
        const bool elementsFit =
            a.count == 0 || (a.byteOffset <= view.byteLength && a.count <= view.byteLength &&
                             (a.count - 1) * static_cast<size_t>(stride) + element <=
                                 view.byteLength - a.byteOffset);
        if (!viewFits || !elementsFit) {
            error = name + " runs past the end of its buffer";
            return std::nullopt;
        }
        // Points into the model's buffer without copying, so the view must not outlive the
        // tinygltf::Model or a change to that buffer.
        return AccessorView(data.data() + view.byteOffset + a.byteOffset, a, stride, components);
    }

    size_t count() const { return count_; }
    int components() const { return components_; }

    // Component c of element i as a float; normalised integers map to 0..1 (or -1..1).
    float get(size_t i, int c) const {
        // Neither i nor c is checked here: callers keep i below count() and c below components(),
        // the range that of() has measured.
        const unsigned char* p = base_ + i * static_cast<size_t>(stride_);
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return read<float>(p, c);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return scale(read<uint8_t>(p, c), 255.f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return scale(read<uint16_t>(p, c), 65535.f);
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // Two's complement has one more negative value than positive ones: a normalised
                // -128 gives -128 / 127, about -1.008, and is raised to -1.
                return std::max(scale(read<int8_t>(p, c), 127.f), -1.f);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return std::max(scale(read<int16_t>(p, c), 32767.f), -1.f);
            // Never scaled, whatever the normalised flag says. A float holds whole numbers exactly
            // up to 2^24, so vertex indices go through index() instead.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return static_cast<float>(read<uint32_t>(p, c));
            default:
                return 0.f;
        }
    }
    // Element i of a scalar accessor of unsigned integers (indices); -1 for other kinds.
    int64_t index(size_t i) const {
        // The result is 64 bits wide so that the full range of uint32_t fits beside the -1 for a
        // type that cannot be an index.
        const unsigned char* p = base_ + i * static_cast<size_t>(stride_);
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return read<uint8_t>(p, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return read<uint16_t>(p, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return read<uint32_t>(p, 0);
            default:
                return -1;
        }
    }

private:
    // Private, so that a view is built through of(), after its checks.
    AccessorView(const unsigned char* base, const tinygltf::Accessor& a, int stride, int components)
        : base_(base),
          count_(a.count),
          stride_(stride),
          components_(components),
          type_(a.componentType),
          normalized_(a.normalized) {}

    template <class T>
    static T read(const unsigned char* p, int c) {
        T v;
        std::memcpy(&v, p + sizeof(T) * static_cast<size_t>(c), sizeof(T));  // unaligned-safe
        return v;
    }
    // Normalised bytes are divided by their largest value, so 255 gives 1 and 51 gives 0.2; other
    // integers keep their value.
    float scale(float v, float max) const { return normalized_ ? v / max : v; }

    const unsigned char* base_;
    size_t count_;
    int stride_;
    int components_;
    int type_;
    bool normalized_;
};

// glTF's axes to ours: X mirrored (glTF's +X is the model's left).
Vec3 mirrored(const Vec3& v) {
    return {0.f - v.x, v.y, v.z};  // 0 - x keeps a zero positive
}

// Fills `out` with one primitive in the engine's axes and winding. The attributes are opened and
// compared first, then vertices and indices are copied, then the winding is turned, and missing
// normals are worked out last. On false, `out` may be half filled and is to be dropped, as
// readMeshes() does.
bool readPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, ModelPrimitive& out,
                   std::string& error) {
    // tinygltf leaves -1 where the file gives no mode, and glTF's default is triangles.
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES)
        return fail(error, "only triangle lists are drawn (mode " + std::to_string(p.mode) + ")");
    const auto positionIt = p.attributes.find("POSITION");
    if (positionIt == p.attributes.end()) return fail(error, "a primitive has no POSITION");
    const auto positions = AccessorView::of(m, positionIt->second, {TINYGLTF_TYPE_VEC3}, error);
    if (!positions) return false;
    // POSITION sets the number of vertices; the other attributes must match it, because the loop
    // below reads them all with the same i.
    const size_t n = positions->count();
    // An attribute the primitive lacks is fine and leaves `view` empty. One that is present but
    // cannot be read, or has another count, fails the primitive.
    auto optional = [&](const char* name, std::initializer_list<int> types,
                        std::optional<AccessorView>& view) {
        const auto it = p.attributes.find(name);
        if (it == p.attributes.end()) return true;
        view = AccessorView::of(m, it->second, types, error);
        if (!view) return false;
        if (view->count() != n)
            return fail(error, std::string(name) + " and POSITION have different counts");
        return true;
    };
    std::optional<AccessorView> normals, uvs, colors;
    if (!optional("NORMAL", {TINYGLTF_TYPE_VEC3}, normals) ||
        !optional("TEXCOORD_0", {TINYGLTF_TYPE_VEC2}, uvs) ||
        !optional("COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}, colors))
        return false;
    std::optional<AccessorView> indices;
    // Without an index accessor (-1) the vertices are taken in the order they are stored.
    if (p.indices >= 0) {
        indices = AccessorView::of(m, p.indices, {TINYGLTF_TYPE_SCALAR}, error);
        if (!indices) return false;
    }
    out.material = p.material;

    MeshData& mesh = out.mesh;
    // The new vertices start with MeshVertex's defaults, which stay where an attribute is missing:
    // uv (0, 0) and white, so that the material's colour is unchanged.
    mesh.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        MeshVertex& v = mesh.vertices[i];
        v.position = mirrored({positions->get(i, 0), positions->get(i, 1), positions->get(i, 2)});
        if (normals) {
            const Vec3 normal{normals->get(i, 0), normals->get(i, 1), normals->get(i, 2)};
            // The length is tested before dividing, because a zero normal would give NaN; such a
            // vertex points up instead. Normals are directions, so they are mirrored like the
            // positions.
            const float length = glm::length(normal);
            v.normal = length > 1e-6f ? mirrored(normal / length) : Vec3(0.f, 1.f, 0.f);
        }
        // glTF's texture origin is the picture's top-left corner; ours is the bottom-left.
        if (uvs) v.uv = {uvs->get(i, 0), 1.f - uvs->get(i, 1)};
        // COLOR_0 may come as RGB or RGBA; component 3 is read only if there are four, otherwise
        // alpha is 1.
        if (colors)
            v.color = {colors->get(i, 0), colors->get(i, 1), colors->get(i, 2),
                       colors->components() == 4 ? colors->get(i, 3) : 1.f};
    }
    if (indices) {
        mesh.indices.resize(indices->count());
        for (size_t i = 0; i < indices->count(); ++i) {
            const int64_t k = indices->index(i);
            // Also catches the -1 that index() gives for a component type unfit for indices.
            // computeFlatNormals() looks vertices up by these numbers without a check of its own,
            // so none may reach n.
            if (k < 0 || static_cast<size_t>(k) >= n)
                return fail(error, "index " + std::to_string(k) + " is out of range");
            mesh.indices[i] = static_cast<uint32_t>(k);
        }
    } else {
        mesh.indices.resize(n);
        for (size_t i = 0; i < n; ++i) mesh.indices[i] = static_cast<uint32_t>(i);
    }
    // Applies to both branches: seven indices, or seven vertices without indices, would leave a
    // triangle with one corner.
    if (mesh.indices.size() % 3 != 0) return fail(error, "a triangle list is cut short");
    // The mirror turns the winding over; swapping two corners turns it back.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    // Must come after the swap, since the normals follow from the winding and would otherwise
    // point inwards. It also splits shared corners: a quad of 4 vertices and 6 indices ends with 6
    // vertices.
    if (!normals) computeFlatNormals(mesh);
    return true;
}

// Keeps the file's order, so that a node's mesh number from the file is also its index in
// ModelData::meshes. The first primitive that fails ends the load, with the mesh's name put before
// the reason.
bool readMeshes(const tinygltf::Model& m, ModelData& out, std::string& error) {
    for (size_t i = 0; i < m.meshes.size(); ++i) {
        ModelMesh mesh;
        mesh.name = m.meshes[i].name;
        for (const tinygltf::Primitive& p : m.meshes[i].primitives) {
            ModelPrimitive primitive;
            if (!readPrimitive(m, p, primitive, error)) {
                error = "mesh '" + mesh.name + "': " + error;
                return false;
            }
            // Only the upper end is checked: -1 passes and stands for the default material. The
            // count is cast to int because comparing -1 with a size_t would turn it into the
            // largest value.
            if (primitive.material >= static_cast<int>(m.materials.size()))
                return fail(error, "mesh '" + mesh.name + "' names a material that is missing");
            mesh.primitives.push_back(std::move(primitive));
        }
        out.meshes.push_back(std::move(mesh));
    }
    return true;
}

// Follows two steps, texture to source to image: if texture 0 has source 3, the result is 3. A
// number that leads nowhere gives -1, so the material is drawn without a picture and the load goes
// on.
int imageOfTexture(const tinygltf::Model& m, int texture) {
    if (texture < 0 || static_cast<size_t>(texture) >= m.textures.size()) return -1;
    const int source = m.textures[static_cast<size_t>(texture)].source;
    return source >= 0 && static_cast<size_t>(source) < m.images.size() ? source : -1;
}

// Adds one entry for each material and one for each image, in the file's order, so that the
// numbers stored in primitives and materials serve as indices as they are.
void readMaterials(const tinygltf::Model& m, ModelData& out) {
    for (const tinygltf::Material& src : m.materials) {
        ModelMaterial mat;
        mat.name = src.name;
        const auto& pbr = src.pbrMetallicRoughness;
        // A colour without exactly four numbers leaves the default of ModelMaterial in place; the
        // emissive colour below is treated the same way with three.
        if (pbr.baseColorFactor.size() == 4)
            mat.baseColor = {static_cast<float>(pbr.baseColorFactor[0]),
                             static_cast<float>(pbr.baseColorFactor[1]),
                             static_cast<float>(pbr.baseColorFactor[2]),
                             static_cast<float>(pbr.baseColorFactor[3])};
        mat.metallic = std::clamp(static_cast<float>(pbr.metallicFactor), 0.f, 1.f);
        mat.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.f, 1.f);
        if (src.emissiveFactor.size() == 3)
            mat.emissive = {static_cast<float>(src.emissiveFactor[0]),
                            static_cast<float>(src.emissiveFactor[1]),
                            static_cast<float>(src.emissiveFactor[2])};
        mat.texture = imageOfTexture(m, pbr.baseColorTexture.index);
        // Only BLEND counts as see-through; OPAQUE and MASK both leave this false.
        mat.blended = src.alphaMode == "BLEND";
        out.materials.push_back(std::move(mat));
    }
    for (const tinygltf::Image& image : m.images) {
        Bitmap b;
        // Accepts exactly the layout that decodeEmbeddedImage() leaves. Any other image still gets
        // an entry, an empty Bitmap, because skipping it would shift the indices of the images
        // after it.
        if (image.width > 0 && image.height > 0 && image.component == 4 && image.bits == 8 &&
            image.image.size() == static_cast<size_t>(image.width) * image.height * 4) {
            b = Bitmap(image.width, image.height);
            b.rgba = image.image;
        }
        out.images.push_back(std::move(b));
    }
}

void readPose(const tinygltf::Node& n, ModelNode& node) {
    // A node has either a matrix or separate parts. Both ways end in position, rotation and scale
    // in glTF's axes, which are mirrored once at the end.
    if (n.matrix.size() == 16) {
        Mat4 matrix;
        // glTF lists a matrix column by column and glm's first index is the column, so i / 4 is
        // the column and i % 4 the row: number 12 lands in matrix[3][0], the x of the translation.
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        // glm::decompose() needs somewhere to put these two; ModelNode has no place for them, so
        // they are dropped.
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
    } else {
        // A part that is missing keeps ModelNode's default: no offset, no turn, scale 1.
        if (n.translation.size() == 3)
            node.position = {static_cast<float>(n.translation[0]),
                             static_cast<float>(n.translation[1]),
                             static_cast<float>(n.translation[2])};
        if (n.rotation.size() == 4)  // glTF writes x, y, z, w
            node.rotation = glm::normalize(
                Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                     static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
        if (n.scale.size() == 3)
            node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                          static_cast<float>(n.scale[2])};
    }
    // Mirroring X: positions flip x, rotations keep their angle about the mirrored axis.
    node.position = mirrored(node.position);
    // A quarter turn about +Y, (w 0.707, y 0.707), becomes (w 0.707, y -0.707), the opposite turn,
    // while a turn about X stays as it is. The scale needs no change, as it works along each axis
    // whatever that axis' sign.
    node.rotation = Quat(node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z);
}

// The default scene's nodes, parents first. A node reached twice (a cycle, or a node shared by
// two parents) is an error: each node becomes one object.
bool readNodes(const tinygltf::Model& m, ModelData& out, std::string& error) {
    std::vector<int> roots;
    // A file without scenes gives no roots, and so an empty tree rather than an error.
    if (!m.scenes.empty()) {
        // A default scene that is missing (-1) or out of range falls back to the first one.
        const size_t scene =
            m.defaultScene >= 0 && static_cast<size_t>(m.defaultScene) < m.scenes.size()
                ? static_cast<size_t>(m.defaultScene)
                : 0;
        roots = m.scenes[scene].nodes;
    }
    std::vector<bool> seen(m.nodes.size(), false);
    struct Pending {
        int source;
        int parent;
    };
    // Each entry pairs a node's number in the file with its parent's index in out.nodes. The two
    // differ: a root 2 with children 0 and 1 comes out as 2, 0, 1, and both children get parent 0.
    std::vector<Pending> queue;
    for (int r : roots) queue.push_back({r, -1});
    // The queue grows while it is walked, so the loop uses an index and tests the size each time
    // round. Working from the front visits the tree level by level, which is what puts parents
    // before children.
    for (size_t q = 0; q < queue.size(); ++q) {
        // Copied, not referenced: the push_back at the end of the loop may move the queue's
        // storage.
        const auto [source, parent] = queue[q];
        if (source < 0 || static_cast<size_t>(source) >= m.nodes.size())
            return fail(error, "node " + std::to_string(source) + " does not exist");
        // This also makes the loop end: no node is handled twice, so a cycle cannot keep feeding
        // the queue.
        if (seen[static_cast<size_t>(source)])
            return fail(error, "node " + std::to_string(source) + " is reached twice");
        seen[static_cast<size_t>(source)] = true;
        const tinygltf::Node& n = m.nodes[static_cast<size_t>(source)];
        // The -1 of a node without geometry passes. Anything higher must be a real mesh, since
        // ModelData::triangleCount() indexes with it unchecked.
        if (n.mesh >= static_cast<int>(m.meshes.size()))
            return fail(error, "node '" + n.name + "' names a mesh that is missing");
        ModelNode node;
        // Unnamed nodes are called by their number in the file, such as node3, so that findNode()
        // can still reach them.
        node.name = n.name.empty() ? "node" + std::to_string(source) : n.name;
        node.parent = parent;
        node.mesh = n.mesh;
        readPose(n, node);
        // The place this node is about to take, noted before it is added so that its parent and
        // children can refer to it.
        const int index = static_cast<int>(out.nodes.size());
        if (parent < 0)
            out.roots.push_back(index);
        else
            out.nodes[static_cast<size_t>(parent)].children.push_back(index);
        out.nodes.push_back(std::move(node));
        for (int child : n.children) queue.push_back({child, index});
    }
    return true;
}

// The node tree straight from the file: what tinygltf makes of the nodes, the scenes, the
// default scene and the number of meshes, without building the rest of the document, reading
// a buffer or decoding a picture. Everything else in the file is left unchecked: it is read
// (and checked) by a whole load, as the renderer and the validator do.
constexpr uint32_t kGlbMagic = 0x46546C67;      // "glTF"
constexpr uint32_t kGlbJsonChunk = 0x4E4F534A;  // "JSON"
// 12 bytes of file header (magic, version, total length) and 8 of chunk header (length, type),
// which puts the JSON's length at byte 12 and its type at byte 16.
constexpr size_t kGlbHeader = 20;               // the file header and the first chunk's

// Puts the value together from bytes, lowest first, so that it comes out the same on any
// processor: 67 6C 54 46 gives 0x46546C67. The casts come before the shifts because a byte would
// otherwise be promoted to a signed int.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The JSON text of a .gltf file, or of a .glb's first chunk (what follows it is not read).
bool readJson(const std::filesystem::path& file, bool binary, std::string& text,
              std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(error, "cannot open the file");
    if (!binary) {
        text.assign(std::istreambuf_iterator<char>(in), {});
        return true;
    }
    unsigned char header[kGlbHeader];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return fail(error, "too short for a binary glTF file");
    // The error_code form reports a failure here instead of throwing.
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(file, sizeError);
    const uint32_t length = le32(header + 12);
    if (le32(header) != kGlbMagic) return fail(error, "not a binary glTF file (no magic)");
    // The length is held against the file's size before text.resize(), so a false one cannot ask
    // for gigabytes. sizeError needs its own test: on failure file_size() gives the largest
    // uintmax_t, which the comparison would let through.
    if (le32(header + 16) != kGlbJsonChunk || length == 0 || sizeError ||
        kGlbHeader + length > size)
        return fail(error, "binary glTF file without a whole JSON chunk");
    text.resize(length);
    if (!in.read(text.data(), length)) return fail(error, "binary glTF file cut short");
    return true;
}

// As tinygltf reads them: an integer, an array of integers, an array of numbers (none where
// the property is missing or of another kind).
int integer(const JsonValue& o, const char* key) {
    const JsonValue* v = o.find(key);
    return v && v->isInteger() ? static_cast<int>(v->asInt()) : -1;
}
// Stops at the first element that is not an integer and keeps those before it: [0, 1, "x", 2]
// gives 0 and 1.
std::vector<int> integers(const JsonValue& o, const char* key) {
    std::vector<int> out;
    if (const JsonValue* v = o.find(key); v && v->isArray())
        for (const JsonValue& e : *v) {
            if (!e.isInteger()) break;
            out.push_back(static_cast<int>(e.asInt()));
        }
    return out;
}
// True only if the property is an array holding nothing but numbers. On false, `out` may keep the
// numbers read before the bad one; readPose() goes by the array's length.
bool numbers(const JsonValue& o, const char* key, std::vector<double>& out) {
    const JsonValue* v = o.find(key);
    if (!v || !v->isArray()) return false;
    out.clear();
    for (const JsonValue& e : *v) {
        if (!e.isNumber()) return false;
        out.push_back(e.asDouble());
    }
    return true;
}
// Accepts a value that is not an object and gives it an empty name, which lets the list of meshes
// below keep an entry for it.
std::string name(const JsonValue& o) {
    const JsonValue* v = o.isObject() ? o.find("name") : nullptr;
    return v && v->isString() ? std::string(v->asString()) : std::string();
}

// The document's parts the tree needs: the nodes, the scenes, the default scene, and each
// mesh's name; the rest is read past (JsonReader is quick enough that picking parts out
// while reading would not pay).
bool readTreeParts(JsonDocument& file, tinygltf::Model& m, std::string& error) {
    LoadErrors errors;
    // Only the first error is passed on, since the caller has room for one reason.
    if (!file.parse(errors))
        return fail(error, "not a glTF file (its JSON does not parse: " +
                               (errors.empty() ? std::string() : errors.all()[0].text()) + ")");
    const JsonValue& doc = file.root();
    if (!doc.isObject()) return fail(error, "Root element is not a JSON object");
    const JsonValue* asset = doc.find("asset");
    const JsonValue* version = asset && asset->isObject() ? asset->find("version") : nullptr;
    if (!version || !version->isString())
        return fail(error, "\"asset\" object not found in .gltf or not an object type");
    // The numbers are stored unchecked; readNodes() tests them against the lists once those are
    // complete.
    m.defaultScene = integer(doc, "scene");
    if (const JsonValue* scenes = doc.find("scenes"); scenes && scenes->isArray())
        for (const JsonValue& s : *scenes) {
            if (!s.isObject()) return fail(error, "a scene is not a JSON object");
            m.scenes.emplace_back().nodes = integers(s, "nodes");
        }
    // Every element gets an entry, even one without a name, because nodes refer to meshes by
    // position and readNodes() checks them against this count.
    if (const JsonValue* meshes = doc.find("meshes"); meshes && meshes->isArray())
        for (const JsonValue& mesh : *meshes) m.meshes.emplace_back().name = name(mesh);
    if (const JsonValue* nodes = doc.find("nodes"); nodes && nodes->isArray())
        for (const JsonValue& o : *nodes) {
            if (!o.isObject()) return fail(error, "a node is not a JSON object");
            tinygltf::Node& n = m.nodes.emplace_back();
            n.name = name(o);
            n.mesh = integer(o, "mesh");
            n.children = integers(o, "children");
            // A matrix or translation, rotation and scale, as in tinygltf.
            if (!numbers(o, "matrix", n.matrix)) {
                numbers(o, "rotation", n.rotation);
                numbers(o, "scale", n.scale);
                numbers(o, "translation", n.translation);
            }
        }
    return true;
}

// Fills just enough of a tinygltf::Model for readNodes(), so a tree load and a whole load share
// the same rules for order, names, poses and errors.
bool readTree(const std::filesystem::path& file, bool binary, ModelData& out, std::string& error) {
    std::string text;
    tinygltf::Model m;
    if (!readJson(file, binary, text, error)) return false;
    JsonDocument document(file.filename().string(), std::move(text));
    if (!readTreeParts(document, m, error)) return false;
    // Meshes with a name and no primitives keep each node's mesh index valid, and tell a node with
    // geometry from one without.
    for (const tinygltf::Mesh& mesh : m.meshes) out.meshes.emplace_back().name = mesh.name;
    return readNodes(m, out, error);
}

}  // namespace

// 0 after a tree load, where meshes have no primitives.
size_t ModelMesh::triangleCount() const {
    size_t n = 0;
    for (const ModelPrimitive& p : primitives) n += p.mesh.triangleCount();
    return n;
}

// Nodes stand level by level after a load, so of several with the same name the one nearest the
// roots is found.
int ModelData::findNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Counts what the tree draws, not what is stored: a mesh of 12 triangles used by three nodes adds
// 36, and one that no node uses adds nothing.
size_t ModelData::triangleCount() const {
    size_t n = 0;
    for (const ModelNode& node : nodes)
        if (node.mesh >= 0) n += meshes[static_cast<size_t>(node.mesh)].triangleCount();
    return n;
}

// Both ways build into a local ModelData and move it to `out` at the very end, so a failed load
// leaves the caller's model as it was. Helpers give a bare reason in `why`, and the file's name is
// put before it here.
bool loadModel(const std::filesystem::path& file, ModelData& out, std::string& error,
               ModelDetail detail) {
    std::string why, warning;
    const std::string name = file.string();
    const bool binary = file.extension() == ".glb";
    if (detail == ModelDetail::Tree) {
        ModelData tree;
        if (!readTree(file, binary, tree, why)) return fail(error, name + ": " + why);
        out = std::move(tree);
        return true;
    }
    tinygltf::TinyGLTF loader;
    // Must be set before loading, because tinygltf decodes the pictures while it parses.
    loader.SetImageLoader(decodeEmbeddedImage, nullptr);
    tinygltf::Model m;
    const bool read = binary ? loader.LoadBinaryFromFile(&m, &why, &warning, name)
                             : loader.LoadASCIIFromFile(&m, &why, &warning, name);
    // tinygltf ends its messages with line breaks; they are cut off so that the reason fits on one
    // line behind the file's name.
    if (!read) {
        while (!why.empty() && why.back() == '\n') why.pop_back();
        return fail(error, name + ": " + (why.empty() ? "not a glTF file" : why));
    }
    ModelData data;
    readMaterials(m, data);
    // The nodes are read only if the meshes succeed, so `why` holds the first failure. Both
    // compare their indices with the lists in m, not with those in `data`.
    if (!readMeshes(m, data, why) || !readNodes(m, data, why))
        return fail(error, name + ": " + why);
    out = std::move(data);
    return true;
}

}  // namespace gw
