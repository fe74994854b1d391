/*
 * One endless sequence, begun at start, alternates a random wait with a shot. Each shot turns the
 * gun first and then casts along its new forward axis, so the gun swings even when the ray finds
 * nothing to light. Waits and headings are drawn from the same seeded generator, so an extra draw
 * anywhere shifts the ones after it.
 */
#include "vehicles/attackontruck.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace game {

void attackontruck::describe(platform::Describe<attackontruck>& d) {
    d.field("BigRigGameobject", &attackontruck::BigRigGameobject)
        .field("BonFire", &attackontruck::BonFire)
        .sequence("Attack", &attackontruck::Attack);
}

SKYRAMP_COMPONENT(attackontruck)

void attackontruck::start() { startSequence(Attack()); }

platform::Sequence attackontruck::Attack() {
    for (;;) {
        co_await platform::wait(std::uniform_real_distribution<float>(4, 6)(random_));
        fire();
    }
}

void attackontruck::fire() {
    if (!BigRigGameobject) return;
    platform::Transform& gun = BigRigGameobject->transform();
    platform::Vec3 euler = gun.localEulerAngles();
    // Whole degrees, both ends included; the gun's own pitch and roll are kept.
    euler.y = float(std::uniform_int_distribution<int>(-60, 59)(random_));
    gun.setLocalEulerAngles(euler);

    platform::RaycastHit hit;  // trigger volumes are not hit (RayFilter's default)
    if (!BonFire || !platform::Physics::raycast(gun.position(), gun.forward(), hit)) return;
    if (!hit.gameObject().compareTag("Terrain")) return;
    // The shortest turn that carries the first direction onto the second, which needs unit
    // vectors.
    const platform::Quat upright(glm::normalize(transform().up()), glm::normalize(hit.normal));
    platform::scene().instantiate(*BonFire.root, hit.point, upright);
}

}  // namespace game
