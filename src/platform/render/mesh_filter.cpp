/*
 * Reads and replaces the vertex positions of the MeshRenderer on the same object. Reading goes
 * through drawnMesh(), so it sees earlier edits, while writing goes through meshInstance(), which
 * copies the shared mesh when there is no copy for the current name. The count and order from
 * vertices() must be kept.
 */
#include "platform/render/mesh_filter.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {

SKYRAMP_COMPONENT(MeshFilter)

std::vector<Vec3> MeshFilter::vertices() const {
    const MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>();
    const auto mesh = renderer ? renderer->drawnMesh() : nullptr;
    std::vector<Vec3> out;
    if (!mesh) return out;
    out.reserve(mesh->vertices.size());
    for (const MeshVertex& v : mesh->vertices) out.push_back(v.position);
    return out;
}

bool MeshFilter::setVertices(const std::vector<Vec3>& positions) {
    MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>();
    Mesh* mesh = renderer ? renderer->meshInstance() : nullptr;
    if (!mesh) {
        logWarning("MeshFilter on '" + gameObject().name() + "': no mesh to edit");
        return false;
    }
    if (positions.size() != mesh->vertices.size()) {
        logWarning("MeshFilter on '" + gameObject().name() + "': " + std::to_string(positions.size()) +
                   " positions for a mesh of " + std::to_string(mesh->vertices.size()) + " vertices");
        return false;
    }
    // Only positions are replaced, so normals and bounds are derived again from them, and the
    // version goes up last to mark the finished edit.
    for (size_t i = 0; i < positions.size(); ++i) mesh->vertices[i].position = positions[i];
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    ++mesh->version;
    return true;
}

void MeshFilter::restore() {
    if (MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>()) renderer->dropMeshInstance();
}

}  // namespace platform
