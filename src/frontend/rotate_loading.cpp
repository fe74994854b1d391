/*
 * Turns its object each frame by speed times the unscaled frame time: -180 over 0.02 s gives -3.6
 * degrees.
 */
#include "frontend/rotate_loading.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void RotateLoading::describe(platform::Describe<RotateLoading>& d) { d.field("speed", &RotateLoading::speed); }

SKYRAMP_COMPONENT(RotateLoading)

void RotateLoading::update() { transform().rotate({0, 0, speed * platform::time().unscaledDeltaTime}); }

}  // namespace game
