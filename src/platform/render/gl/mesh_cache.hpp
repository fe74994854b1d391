#pragma once
// GPU copies of the meshes being drawn, keyed by the CPU mesh.
#include <memory>
#include <unordered_map>

#include "platform/render/gl/gpu_mesh.hpp"
#include "platform/render/mesh.hpp"

namespace platform::gl {

class MeshCache {
public:
    // Uploaded on first use and again whenever the mesh's version changes.
    const GpuMesh& get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that nothing holds any more.
    void collect();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace platform::gl
