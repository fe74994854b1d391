/*
 * Each frame turns the object to face the chosen target at the object's own height, so it never
 * tilts; an invalid index or empty reference leaves its rotation alone.
 */
#include "vehicles/look_at.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void LookAt::describe(platform::Describe<LookAt>& d) { d.field("target", &LookAt::target).field("i", &LookAt::i); }

SKYRAMP_COMPONENT(LookAt)

void LookAt::update() {
    if (i < 0 || i >= int(target.size()) || !target[size_t(i)]) return;
    const platform::Vec3 aim = target[size_t(i)]->transform().position();
    transform().lookAt({aim.x, transform().position().y, aim.z});
}

}  // namespace game
