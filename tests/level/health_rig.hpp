#pragma once
// A small level for the health tests, built in code: the run controller with its camera states
// ("stop", "Complete"), the panel controller with the panels it shows, the canvas's health bar,
// a main camera under a virtual-camera brain, a ground plane and the player's car (a box body
// with the game's car controller and a HealthScript with its smoke, wheel, wreck and intact
// models). Enemies and level pieces are added by the tests.
#include <string>

#include "level/health_script.hpp"
#include "platform/core/math.hpp"
#include "support/test_app.hpp"

namespace platform {
class CameraBrain;
class GameObject;
class Image;
}  // namespace platform
namespace game {
class CarController;
class GameManagerScript;
class UIController;
}  // namespace game

namespace healthtest {

struct HealthRig {
    skytest::TestApp app;
    platform::GameObject* car = nullptr;
    game::HealthScript* health = nullptr;
    game::CarController* controller = nullptr;
    game::GameManagerScript* gm = nullptr;
    game::UIController* ui = nullptr;
    platform::Image* bar = nullptr;
    platform::CameraBrain* brain = nullptr;
    platform::GameObject *smoke = nullptr, *wheel = nullptr, *wreck = nullptr, *intact = nullptr;

    // Loads the level and runs its first two frames, past the panel controller's intro; the car
    // floats at `carAt` without gravity unless the test turns it on.
    explicit HealthRig(platform::Vec3 carAt = {0, 5, 0}, float startingHealth = 100);

    // An enemy car (a floating box body with its own HealthScript and a "Collider" child), live.
    game::HealthScript& addEnemy(platform::Vec3 at, game::HealthScript::AfterHit action = game::HealthScript::AfterHit::Attack);
    // A box volume with the tag at `at`, live.
    platform::GameObject& addVolume(const std::string& tag, platform::Vec3 at, platform::Vec3 size = {4, 4, 4});

    // Puts the car there; the next physics step sees it.
    void moveCar(platform::Vec3 to);
    [[nodiscard]] bool knockedOut() const;
};

}  // namespace healthtest
