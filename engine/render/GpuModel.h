#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Model.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuMesh.h"

namespace gw {

// A model's meshes and textures uploaded to the GPU, with its node names looked up once.
class GpuModel {
public:
    struct Part {
        std::unique_ptr<GpuMesh> mesh;
        const ModelMaterial* material = nullptr;  // null: plain white, fully rough
        GLuint texture = 0;
        bool cutsOut = false;  // the texture has texels to discard (hasCutOutTexels)
    };

    explicit GpuModel(std::shared_ptr<const ModelData> data);
    ~GpuModel();
    GpuModel(const GpuModel&) = delete;
    GpuModel& operator=(const GpuModel&) = delete;

    // The parts of the mesh a node draws; empty for an unknown node or one without geometry.
    const std::vector<Part>& partsOf(const std::string& node) const;

private:
    std::shared_ptr<const ModelData> data_;  // keeps the materials the parts point to
    std::vector<std::vector<Part>> meshes_;
    std::vector<GLuint> textures_;
    std::vector<bool> cutOutTextures_;
    std::unordered_map<std::string, int> nodeMeshes_;
};

}  // namespace gw
