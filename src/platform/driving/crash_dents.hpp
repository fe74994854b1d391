#pragma once
// The crash dents of one body's meshes: an impact fast enough dents every listed mesh round the
// contact, a repair pulls them all back. The vehicle controller keeps one for its car; an enemy
// car's own damage component keeps another. The owner holds the settings as its scene fields.
#include <vector>

#include "platform/core/object.hpp"
#include "platform/driving/mesh_deformer.hpp"

namespace platform {

class MeshFilter;
struct Collision;

struct CrashDamageSettings {
    float minimumCollisionForce = 4;  // impact speed, m/s, below which nothing dents
    float damageMultiplier = 1;
    DentSettings dent;
};

class CrashDents {
public:
    // Metres of dent at the centre of an impact per m/s of impact speed (before the multiplier).
    static constexpr float kDentPerImpactSpeed = 0.02f;
    // How fast a repair pulls the vertices back, metres per second.
    static constexpr float kRepairSpeed = 0.5f;

    // The body was hit: dents the meshes round the mean contact, along its normal.
    void hit(const Collision& collision, const std::vector<Ref<MeshFilter>>& meshes, const CrashDamageSettings& settings);
    // One frame of repair; true once every mesh is whole again (its vertices back as made).
    bool repair(float dt, float snap);

private:
    struct DentedMesh {
        Ref<MeshFilter> filter;
        MeshDeformer mesh;
    };
    [[nodiscard]] MeshDeformer* deformerFor(MeshFilter& filter);

    std::vector<DentedMesh> dents_;
};

}  // namespace platform
