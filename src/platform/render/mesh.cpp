/*
 * Derives normals and bounds from a mesh's current vertices and indices. Both need calling again
 * after positions change, and neither touches version.
 */
#include "platform/render/mesh.hpp"

#include <algorithm>

namespace platform {

void Mesh::recalculateNormals() {
    std::vector<Vec3> sum(vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]].position;
        const Vec3& b = vertices[indices[i + 1]].position;
        const Vec3& c = vertices[indices[i + 2]].position;
        // Our world is left-handed: a front-facing triangle's (b-a)x(c-a) points inwards.
        const Vec3 n = glm::cross(c - a, b - a);  // length = twice the area: larger faces weigh more
        for (size_t k = 0; k < 3; ++k) sum[indices[i + k]] += n;
    }
    for (size_t v = 0; v < vertices.size(); ++v) {
        const float len = glm::length(sum[v]);
        // Vertices that no triangle uses, or whose face normals cancel out, keep their old normal
        // instead of being divided by zero.
        if (len > 1e-12f) vertices[v].normal = sum[v] / len;
    }
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    boundsMin = boundsMax = vertices.front().position;
    for (const MeshVertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

}  // namespace platform
