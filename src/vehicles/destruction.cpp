/*
 * Schedules the removal as soon as the component is enabled and leaves the countdown to the scene.
 */
#include "vehicles/destruction.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void Destruction::describe(platform::Describe<Destruction>& d) { d.field("DestroyTime", &Destruction::DestroyTime); }

SKYRAMP_COMPONENT(Destruction)

void Destruction::onEnable() { platform::scene().destroy(gameObject(), DestroyTime); }

}  // namespace game
