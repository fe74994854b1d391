#pragma once
// The real menu scene (assets/scenes/menu.json) in a fresh test app, opened as the app opens it.
// Helpers walk the screens with the menu's own controls and wait for transitions to end.
#include <functional>
#include <string_view>

#include "frontend/mm_controller.hpp"
#include "support/test_app.hpp"

namespace platform {
class GameObject;
class PanelAnimation;
}  // namespace platform

namespace skytest {

class MenuFixture {
public:
    using Screen = game::MMController::Screen;
    // Frames of this length: short, so a run of waits ends close to its sum.
    static constexpr double kFrame = 0.005;

    // Who starts the game: a returning player (consent answered, profile made, today's daily
    // reward claimed: no dialog comes up), one who has answered the consent dialog but has no
    // profile yet, or a first start (the consent dialog freezes the game until answered).
    enum class Player { Returning, NoProfile, FirstStart };

    // `beforeLoad` runs in the new app just before the scene loads (to set cross-scene state).
    explicit MenuFixture(const std::function<void()>& beforeLoad = {}, Player player = Player::Returning);

    [[nodiscard]] TestApp& app() { return app_; }
    [[nodiscard]] game::MMController& menu();
    // An object of the scene by its path from a root, active or not ("Canvas/MainMenu/Play").
    [[nodiscard]] platform::GameObject& object(std::string_view path);
    [[nodiscard]] platform::PanelAnimation& fade();

    // Steps until no transition runs and the camera rests; returns the game seconds it took
    // for the transition to end.
    double settle(double maxSeconds = 20);
    // From the main menu to a screen through its controls (each transition settled).
    void walkTo(Screen screen);

private:
    TestApp app_;
};

}  // namespace skytest
