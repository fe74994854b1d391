/*
 * Turns a collision into one averaged contact and a push in metres, then applies it to each listed
 * mesh through a MeshDeformer created at that mesh's first dent. Changed vertices go back to the
 * MeshFilter after a dent or a repair step. The deformers stay in the list after a repair and are
 * reused by later hits.
 */
#include "platform/driving/crash_dents.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/collision.hpp"
#include "platform/render/mesh_filter.hpp"

namespace platform {

// The pointer returned points into dents_, so it holds only until the next entry is added; hit()
// uses it at once. The mesh's scale is taken here and not updated later.
MeshDeformer* CrashDents::deformerFor(MeshFilter& filter) {
    for (DentedMesh& d : dents_)
        if (d.filter.get() == &filter) return &d.mesh;
    std::vector<Vec3> vertices = filter.vertices();  // as made: nothing dented it before
    if (vertices.empty()) return nullptr;
    dents_.push_back({Ref<MeshFilter>(&filter), MeshDeformer(std::move(vertices), filter.transform().lossyScale())});
    return &dents_.back().mesh;
}

void CrashDents::hit(const Collision& collision, const std::vector<Ref<MeshFilter>>& meshes,
                     const CrashDamageSettings& settings) {
    if (collision.contacts.empty()) return;
    Vec3 point(0), normal(0);
    for (const ContactPoint& p : collision.contacts) {
        point += p.point;
        normal += p.normal;
    }
    point /= float(collision.contacts.size());
    // Opposing contact normals can cancel out, and a zero vector cannot be normalised.
    if (glm::length(normal) < 1e-6f) return;
    normal = glm::normalize(normal);
    // The normal points from what was hit into the body: the speed it drove into it.
    const float impact = -glm::dot(collision.relativeVelocity, normal);
    if (impact < settings.minimumCollisionForce) return;
    // An impact of 10 m/s with a multiplier of 1 pushes by 0.2 m.
    const Vec3 push = normal * (impact * kDentPerImpactSpeed * settings.damageMultiplier);
    for (const Ref<MeshFilter>& ref : meshes) {
        MeshFilter* filter = ref.get();
        MeshDeformer* mesh = filter ? deformerFor(*filter) : nullptr;
        if (!mesh) continue;
        const Transform& t = filter->transform();
        // Undoes rotation and position but not scale, because the deformer takes metres along the
        // mesh's axes.
        const Quat toMesh = glm::inverse(t.rotation());
        if (mesh->dent(toMesh * (point - t.position()), toMesh * push, settings.dent)) filter->setVertices(mesh->vertices());
    }
}

bool CrashDents::repair(float dt, float snap) {
    bool whole = true;
    for (DentedMesh& d : dents_) {
        MeshFilter* filter = d.filter.get();
        // A mesh that is gone or undamaged does not hold up the result, so a repair with nothing
        // to do returns true.
        if (!filter || !d.mesh.damaged()) continue;
        if (d.mesh.repair(kRepairSpeed * dt, snap)) {
            filter->restore();
        } else {
            filter->setVertices(d.mesh.vertices());
            whole = false;
        }
    }
    return whole;
}

}  // namespace platform
