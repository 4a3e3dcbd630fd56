#pragma once

#include "engine/graphics/MeshData.h"
#include "engine/render/Gl.h"

namespace gw {

// A mesh uploaded to the GPU: vertex array, vertex and index buffers. Attribute 0 is the
// position, 1 the normal, 2 the texture coordinate, 3 the vertex colour.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void draw() const;
    size_t triangleCount() const { return indexCount_ / 3; }
    // A sphere around every vertex, in the mesh's own space: what view culling tests.
    const Vec3& boundsCentre() const { return boundsCentre_; }
    float boundsRadius() const { return boundsRadius_; }
    // Different for every mesh ever made, so a mesh made where a freed one was is not taken
    // for it.
    uint64_t serial() const { return serial_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei indexCount_ = 0;
    Vec3 boundsCentre_{0.f};
    float boundsRadius_ = 0.f;
    uint64_t serial_ = 0;
};

}  // namespace gw
