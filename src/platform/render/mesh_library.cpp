/*
 * Keeps a registry from mesh name to builder and finished mesh. Registering stores only the
 * builder; the first findMesh() runs it and caches the result, which later callers share. The unit
 * primitives register themselves during static initialisation.
 */
#include "platform/render/mesh_library.hpp"

#include <map>

#include "platform/data/asset_catalog.hpp"
#include "platform/render/mesh_builder.hpp"

namespace platform {
namespace {

struct Entry {
    std::function<Mesh()> build;
    std::shared_ptr<const Mesh> mesh;
};

// A function-local static, because registerMesh() already runs during static initialisation and
// the map must exist by then. The transparent std::less<> lets find() take a string_view without
// making a string.
std::map<std::string, Entry, std::less<>>& entries() {
    static std::map<std::string, Entry, std::less<>> list;
    return list;
}

template <class F>
std::function<Mesh()> shape(F&& add) {
    return [add] {
        MeshBuilder b;
        add(b);
        return b.build();
    };
}

// Unit primitives, centred on their bounds (a wedge can stand in for a box of the same size).
[[maybe_unused]] const bool primitivesRegistered = [] {
    registerMesh("box", shape([](MeshBuilder& b) { b.box({0, 0, 0}, {1, 1, 1}); }));
    registerMesh("wedge", shape([](MeshBuilder& b) { b.wedge({0, 0, 0}, {1, 1, 1}); }));
    registerMesh("quarter_pipe", shape([](MeshBuilder& b) { b.quarterPipe({0, 0, 0}, {1, 1, 1}, 12); }));
    registerMesh("cylinder", shape([](MeshBuilder& b) { b.cylinder({0, 0, 0}, 0.5f, 1, 20); }));
    registerMesh("cone", shape([](MeshBuilder& b) { b.frustum({0, 0, 0}, 0.5f, 0, 1, 20); }));
    registerMesh("sphere", shape([](MeshBuilder& b) { b.sphere({0, 0, 0}, 0.5f, 10, 16); }));
    registerMesh("capsule", shape([](MeshBuilder& b) { b.capsule({0, 0, 0}, 0.5f, 2, 4, 16); }));
    registerMesh("plane", shape([](MeshBuilder& b) { b.plane({0, 0, 0}, {1, 1}); }));
    return true;
}();

}  // namespace

bool registerMesh(std::string name, std::function<Mesh()> build) {
    // The catalogue takes the name first, since the next line moves it away. Registering a name
    // again replaces its builder and drops the cached mesh, while holders of the old one keep it
    // alive.
    registerAssetName(AssetKind::Mesh, name);
    entries()[std::move(name)] = Entry{std::move(build), nullptr};
    return true;
}

std::shared_ptr<const Mesh> findMesh(std::string_view name) {
    const auto it = entries().find(name);
    if (it == entries().end()) return nullptr;
    if (!it->second.mesh) it->second.mesh = std::make_shared<const Mesh>(it->second.build());
    return it->second.mesh;
}

}  // namespace platform
