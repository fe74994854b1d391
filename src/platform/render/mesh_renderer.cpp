/*
 * Resolves the mesh and material names of a renderer to what is drawn, and hands out private
 * copies for editing. The drawn getters prefer a private copy as long as its name matches the
 * current one, and otherwise fall back to the shared lookup.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/material_library.hpp"
#include "platform/render/mesh_library.hpp"

namespace platform {

SKYRAMP_COMPONENT(MeshRenderer)

void MeshRenderer::describe(Describe<MeshRenderer>& d) {
    d.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("color", &MeshRenderer::color)
        .field("castShadows", &MeshRenderer::castShadows);
}

const Material& MeshRenderer::sharedMaterial() const {
    if (material.empty()) return defaultMaterial();
    if (const Material* m = findMaterial(material.name)) return *m;
    if (!materialWarned_) {
        logWarning("MeshRenderer on '" + gameObject().name() + "': no material named '" + material.name + "'");
        materialWarned_ = true;
    }
    return defaultMaterial();
}

Material& MeshRenderer::materialInstance() {
    // The copy is matched by the resolved material's name, so an unknown name and an empty one
    // share a copy of the default material.
    if (!ownMaterial_ || ownMaterial_->name != sharedMaterial().name)
        ownMaterial_ = std::make_unique<Material>(sharedMaterial());
    return *ownMaterial_;
}

const Material& MeshRenderer::drawnMaterial() const {
    const Material& shared = sharedMaterial();
    return ownMaterial_ && ownMaterial_->name == shared.name ? *ownMaterial_ : shared;
}

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const {
    // The flag tells an unresolved cache from an empty name, since both names start empty. A
    // failed lookup is cached too, so the warning comes once per name change and not on every
    // call.
    if (!meshResolved_ || resolvedMeshName_ != mesh.name) {
        meshResolved_ = true;
        resolvedMeshName_ = mesh.name;
        resolvedMesh_ = mesh.empty() ? nullptr : findMesh(mesh.name);
        if (!resolvedMesh_ && !mesh.empty())
            logWarning("MeshRenderer on '" + gameObject().name() + "': no mesh named '" + mesh.name + "'");
    }
    return resolvedMesh_;
}

Mesh* MeshRenderer::meshInstance() {
    // A copy made under another name is replaced here. With no shared mesh to copy, the old one
    // stays stored, but drawnMesh() passes over it while the names differ.
    if (!ownMesh_ || ownMeshName_ != mesh.name) {
        const auto shared = sharedMesh();
        if (!shared) return nullptr;
        ownMesh_ = std::make_shared<Mesh>(*shared);
        ownMeshName_ = mesh.name;
    }
    return ownMesh_.get();
}

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() const {
    if (ownMesh_ && ownMeshName_ == mesh.name) return ownMesh_;
    return sharedMesh();
}

}  // namespace platform
