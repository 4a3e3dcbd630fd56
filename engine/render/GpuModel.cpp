/*
 * Uploads a model's images first, then its meshes, since each part copies the texture id and
 * cut-out flag found through its material. Lookups then go from a node name to a mesh index to
 * that mesh's parts. Texture ids are freed here, while each part owns its mesh.
 */
#include "engine/render/GpuModel.h"

#include "engine/render/TextureCache.h"

namespace gw {

GpuModel::GpuModel(std::shared_ptr<const ModelData> data) : data_(std::move(data)) {
    for (const Bitmap& image : data_->images) {
        // An empty image still takes a slot, so the materials' texture indices keep matching.
        textures_.push_back(image.empty() ? 0 : uploadTexture(image, true));
        cutOutTextures_.push_back(hasCutOutTexels(image));
    }
    for (const ModelMesh& mesh : data_->meshes) {
        std::vector<Part>& parts = meshes_.emplace_back();
        for (const ModelPrimitive& p : mesh.primitives) {
            Part part;
            part.mesh = std::make_unique<GpuMesh>(p.mesh);
            if (p.material >= 0) {
                part.material = &data_->materials[static_cast<size_t>(p.material)];
                if (const int t = part.material->texture; t >= 0) {
                    part.texture = textures_[static_cast<size_t>(t)];
                    part.cutsOut = cutOutTextures_[static_cast<size_t>(t)];
                }
            }
            parts.push_back(std::move(part));
        }
    }
    // When names repeat, emplace keeps the first node that has a mesh.
    for (const ModelNode& node : data_->nodes)
        if (node.mesh >= 0) nodeMeshes_.emplace(node.name, node.mesh);
}

GpuModel::~GpuModel() {
    for (GLuint id : textures_)
        if (id) glDeleteTextures(1, &id);
}

const std::vector<GpuModel::Part>& GpuModel::partsOf(const std::string& node) const {
    // One shared empty list, so a miss can return a reference that stays valid.
    static const std::vector<Part> kNone;
    const auto it = nodeMeshes_.find(node);
    return it == nodeMeshes_.end() ? kNone : meshes_[static_cast<size_t>(it->second)];
}

}  // namespace gw
