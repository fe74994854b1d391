/*
 * Invokes enteredEvents when a collider whose own object is tagged Player enters; no state is kept
 * between entries.
 */
#include "level/camera_change_state.hpp"

#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace game {

void cameraChangeState::describe(platform::Describe<cameraChangeState>& d) {
    d.field("uicon", &cameraChangeState::uicon).field("enteredEvents", &cameraChangeState::enteredEvents);
}

void cameraChangeState::start() {
    // A reference already set is kept; the search may also find nothing and leave it null.
    if (!uicon) uicon = platform::findObjectOfType<UIController>();
}

void cameraChangeState::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().compareTag("Player")) enteredEvents.invoke();
}

SKYRAMP_COMPONENT(cameraChangeState)

}  // namespace game
