/*
 * Feeds collisions into dents_, which bends the listed meshes, and lets the same object work the
 * dents out again while repairNow is set.
 */
#include "vehicles/enemy_damage.hpp"

#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/mesh_filter.hpp"

namespace game {

void EnemyDamage::describe(platform::Describe<EnemyDamage>& d) {
    using E = EnemyDamage;
    d.field("useDamage", &E::useDamage)
        .field("deformableMeshFilters", &E::deformableMeshFilters)
        .field("minimumVertDistanceForDamagedMesh", &E::minimumVertDistanceForDamagedMesh)
        .field("minimumCollisionForce", &E::minimumCollisionForce)
        .field("damageMultiplier", &E::damageMultiplier)
        .field("damageRadius", &E::damageRadius)
        .field("randomizeVertices", &E::randomizeVertices)
        .field("maximumDamage", &E::maximumDamage)
        .field("repairNow", &E::repairNow);
}

SKYRAMP_COMPONENT(EnemyDamage)

// Contacts reach a switched-off component too: a wreck takes no more dents.
void EnemyDamage::onCollisionEnter(const platform::Collision& collision) {
    if (!enabled() || !useDamage) return;
    // The settings are gathered anew for each hit, so a changed field counts from the next
    // collision on.
    dents_.hit(collision, deformableMeshFilters,
               {minimumCollisionForce, damageMultiplier, {damageRadius, maximumDamage, randomizeVertices}});
}

void EnemyDamage::update() {
    // Repair goes on over several frames: repairNow stays set until repair() returns true, and
    // while it is unset repair() is not called. useDamage plays no part here.
    if (repairNow && dents_.repair(platform::time().deltaTime, minimumVertDistanceForDamagedMesh)) repairNow = false;
}

}  // namespace game
