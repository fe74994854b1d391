#pragma once
// A mesh uploaded to the GPU: vertex array, vertex and index buffers.
#include "platform/render/mesh.hpp"

namespace platform::gl {

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the contents (an edited mesh).
    void upload(const Mesh& mesh);
    void draw() const;
    [[nodiscard]] int version() const { return version_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
    int version_ = 0;
};

}  // namespace platform::gl
