/*
 * Turns the held driving controls into calls on the panel controller. That controller is looked up
 * in start when the scene leaves it unset, and controlsUpdated then reports drifts and passes on
 * changes of tilt.
 */
#include "level/level_driving_controls.hpp"

#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void LevelDrivingControls::describe(platform::Describe<LevelDrivingControls>& d) {
    d.base<platform::DrivingControls>().field("uiController", &LevelDrivingControls::uiController);
}

SKYRAMP_COMPONENT(LevelDrivingControls)

void LevelDrivingControls::start() {
    if (!uiController) uiController = platform::findObjectOfType<UIController>();
}

void LevelDrivingControls::controlsUpdated() {
    // As the game has always counted them: gas with left, any right, or brake with left.
    const bool drifting = (accelerate() > 0.5f && steerLeft() > 0.5f) || steerRight() > 0.5f ||
                          (brake() > 0.5f && steerLeft() > 0.5f);
    if (!uiController) return;
    if (drifting) uiController->UpdateDriftPoints();
    // Only a change is sent: a tilt held at 1 for 60 updates makes one call with 1, and letting go
    // makes one more with 0.
    if (tilt() != lastTilt_) {
        lastTilt_ = tilt();
        uiController->RotateAngelCar(lastTilt_);
    }
}

}  // namespace game
