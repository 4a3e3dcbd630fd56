/*
 * Copies a mesh's vertices and indices into GPU buffers at construction, and measures a bounding
 * sphere from the same vertices. The vertex array records the buffers and the attribute layout, so
 * drawing only has to bind it. Construction, drawing and destruction all call OpenGL, so each
 * needs the context current.
 */
#include "engine/render/GpuMesh.h"

#include <algorithm>
#include <cstddef>

namespace gw {

namespace {
// The count starts at 1 and does not go back when a mesh is freed.
uint64_t nextSerial() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

GpuMesh::GpuMesh(const MeshData& data)
    : indexCount_(static_cast<GLsizei>(data.indices.size())), serial_(nextSerial()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // The last argument is a byte offset into the bound vertex buffer, not an address.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
    // An empty mesh has no first vertex to start from and keeps a zero centre and radius.
    if (data.vertices.empty()) return;
    // The centre of the box around the vertices, and the farthest vertex from it.
    Vec3 lo = data.vertices.front().position, hi = lo;
    for (const MeshVertex& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Two vertices at x = 0 and x = 4 give a centre of 2 and, below, a radius of 2.
    boundsCentre_ = (lo + hi) * 0.5f;
    for (const MeshVertex& v : data.vertices)
        boundsRadius_ = std::max(boundsRadius_, glm::distance(v.position, boundsCentre_));
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw() const {
    glBindVertexArray(vao_);
    // The null pointer means offset 0 in the index buffer the vertex array recorded.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace gw
