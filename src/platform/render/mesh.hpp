#pragma once
// A triangle mesh on the CPU side: what the procedural builders make, what the mesh-damage rule
// edits, and what the renderer uploads. Bump `version` after an edit so the GPU copy follows.
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct MeshVertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    Color color;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
    int version = 0;

    // Normals from the triangles. Low-poly meshes keep each face's vertices to themselves, so
    // this keeps their facets.
    void recalculateNormals();
    void recalculateBounds();
    [[nodiscard]] int triangleCount() const { return int(indices.size() / 3); }
};

}  // namespace platform
