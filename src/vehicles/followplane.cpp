/*
 * Copies the target's position, raised by height, and its heading each frame; without a target the
 * object stays where it is.
 */
#include "vehicles/followplane.hpp"

#include "level/game_manager_script.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void followplane::describe(platform::Describe<followplane>& d) {
    d.field("planeTarget", &followplane::planeTarget)
        .field("followPlayer", &followplane::followPlayer)
        .field("height", &followplane::height);
}

SKYRAMP_COMPONENT(followplane)

void followplane::start() {
    if (!followPlayer) return;
    // Replaces a target set beforehand, but only if a run controller is found.
    if (auto* gm = platform::findObjectOfType<GameManagerScript>()) planeTarget = gm->Vehicle;
}

// After the frame's moves, so the view is where the target ended up.
void followplane::lateUpdate() {
    if (!planeTarget) return;
    const platform::Transform& target = planeTarget->transform();
    transform().setPosition(target.position() + platform::Vec3(0, height, 0));
    const platform::Vec3 own = transform().eulerAngles();
    // Only the turn about y comes from the target; the object's own x and z angles stay, so a
    // tilting target does not tip the view.
    transform().setEulerAngles({own.x, target.eulerAngles().y, own.z});
}

}  // namespace game
