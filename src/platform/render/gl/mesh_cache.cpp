#include "platform/render/gl/mesh_cache.hpp"

namespace platform::gl {

const GpuMesh& MeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // A freed mesh's address may come back for a new one: compare owners, not addresses.
    if (!e.gpu || e.source.owner_before(mesh) || mesh.owner_before(e.source)) {
        e.source = mesh;
        e.gpu = std::make_unique<GpuMesh>(*mesh);
    } else if (e.gpu->version() != mesh->version) {
        e.gpu->upload(*mesh);
    }
    return *e.gpu;
}

void MeshCache::collect() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace platform::gl
