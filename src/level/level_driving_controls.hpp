#pragma once
// The on-screen driving controls of the level scene: the vehicle package's controls, plus the
// game's two uses of them. Every frame in which the held controls make a drift, the panel
// controller counts one point (so the rate of points follows the frame rate); and the tilt
// controls, buttons or keys, reach the air control through the panel controller's
// RotateAngelCar: their value while held, 0 once released.
#include "platform/core/object.hpp"
#include "platform/driving/driving_controls.hpp"

namespace game {

class UIController;

class LevelDrivingControls : public platform::DrivingControls {
public:
    platform::Ref<UIController> uiController;  // found in the scene when unset

    static void describe(platform::Describe<LevelDrivingControls>& d);

    void start() override;

protected:
    void controlsUpdated() override;

private:
    float lastTilt_ = 0;
};

}  // namespace game
