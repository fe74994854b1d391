/*
 * Stores the gate's position and name in GameManagerScript's statics when a Player collider
 * enters, then switches itself off. The manager reads both in onEnable, but only when
 * checkpointactive is set, which is not done here.
 */
#include "level/checkpoint.hpp"

#include "audio/audio_manager.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace game {

void checkpoint::describe(platform::Describe<checkpoint>& d) {
    d.field("uicon", &checkpoint::uicon)
        .field("pole_A", &checkpoint::pole_A)
        .field("pole_B", &checkpoint::pole_B)
        .field("enteredEvents", &checkpoint::enteredEvents);
}

void checkpoint::start() {
    if (!uicon) uicon = platform::findObjectOfType<UIController>();
}

void checkpoint::onTriggerEnter(platform::Collider& other) {
    // Physics callbacks reach disabled components too; switched off means already passed.
    if (!enabled() || !other.gameObject().compareTag("Player")) return;

    GameManagerScript::checkpointpostion = transform().position();
    // The manager finds the gate by this name after a reload, so gates in one level need different
    // names.
    GameManagerScript::checkpointname = gameObject().name();
    if (uicon) {
        if (uicon->CheckPointUi) uicon->CheckPointUi->setActive(true);
        if (AudioManager::Instance) AudioManager::Instance->PlayCheckPointSound();
    }
    enteredEvents.invoke();
    // Being disabled is the mark for passed: a second Player collider of the same car stops at the
    // check above.
    setEnabled(false);
}

SKYRAMP_COMPONENT(checkpoint)

}  // namespace game
