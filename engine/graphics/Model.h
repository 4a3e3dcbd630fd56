#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/MeshData.h"

namespace gw {

// A surface as a model file describes it, in the terms our shading uses: a base colour (times
// the vertex colours and the base-colour texture), how rough and how metallic it is, and the
// light it gives off by itself (lamps).
struct ModelMaterial {
    std::string name;
    Color baseColor;
    float metallic = 0.f;   // 0 dielectric .. 1 metal
    float roughness = 1.f;  // 0 mirror-smooth .. 1 fully matte
    Vec3 emissive{0.f};
    int texture = -1;  // index into ModelData::images, -1 for none
    bool blended = false;
};

// The triangles of one material.
struct ModelPrimitive {
    MeshData mesh;
    int material = -1;  // index into ModelData::materials, -1 for the default material
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
    size_t triangleCount() const;
};

// A node of the model's tree: a named part with its pose relative to its parent.
struct ModelNode {
    std::string name;
    int parent = -1;  // index into ModelData::nodes, -1 for a root
    std::vector<int> children;
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
    int mesh = -1;  // index into ModelData::meshes, -1 for a node without geometry
};

// A glTF 2.0 model in the engine's axes (+X right, +Y up, +Z forward; glTF's +X is the left
// side, so X is mirrored on loading) and the engine's winding (see MeshData). Nodes of the
// default scene only, each listed after its parent.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<Bitmap> images;

    // The first node called `name`, or -1.
    int findNode(std::string_view name) const;
    size_t triangleCount() const;
};

// How much of a model file a load turns into ModelData: everything drawing needs, or the node
// tree alone for runs where nothing is drawn: the nodes and roots, each mesh by its name with
// no primitives; of a .glb only the JSON is read. A tree load checks what the tree is made of
// (the file's container, its JSON, the nodes and scenes), not the meshes, materials or buffers.
enum class ModelDetail { Everything, Tree };

// Reads a .glb (binary) or .gltf (JSON, with its buffers beside it) file. False with the
// reason, naming the file, when it cannot be read or holds what we cannot draw.
bool loadModel(const std::filesystem::path& file, ModelData& out, std::string& error,
               ModelDetail detail = ModelDetail::Everything);

}  // namespace gw
