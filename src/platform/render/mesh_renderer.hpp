#pragma once
// Draws a named mesh in a named material on its object. Scene files set `mesh`, `material` and
// `color`; components may give one object its own copy of the material (to scroll its texture,
// say) or of the mesh (to dent it).
#include <memory>
#include <string>

#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace platform {

template <class T>
class Describe;

class MeshRenderer : public Component {
public:
    MeshName mesh;
    MaterialName material;  // empty: the default material
    Color color;            // tint over the material's colour
    bool castShadows = true;

    static void describe(Describe<MeshRenderer>& d);

    // The named material (the default one for an empty or unknown name).
    [[nodiscard]] const Material& sharedMaterial() const;
    // This renderer's own copy of its material, made from the shared one on first use and
    // drawn from then on. Naming another material drops the copy.
    Material& materialInstance();
    // What gets drawn: the own copy if there is one, else the shared material.
    [[nodiscard]] const Material& drawnMaterial() const;

    // The named mesh (null for an empty or unknown name).
    [[nodiscard]] std::shared_ptr<const Mesh> sharedMesh() const;
    // This renderer's own copy of its mesh (null without a mesh); bump its version after edits.
    Mesh* meshInstance();
    // Back to the shared mesh.
    void dropMeshInstance() { ownMesh_.reset(); }
    [[nodiscard]] std::shared_ptr<const Mesh> drawnMesh() const;

private:
    std::unique_ptr<Material> ownMaterial_;
    std::shared_ptr<Mesh> ownMesh_;
    std::string ownMeshName_;
    // Name lookups are cached; the cache follows when a field changes.
    mutable std::string resolvedMeshName_;
    mutable std::shared_ptr<const Mesh> resolvedMesh_;
    mutable bool meshResolved_ = false;
    mutable bool materialWarned_ = false;
};

}  // namespace platform
