#pragma once
// The real level scene (assets/scenes/level.json) in a fresh test app, started at a stored
// level with a chosen car, as the menu or `skyramp --level N --car I` would open it.
#include <functional>
#include <string_view>

#include "support/test_app.hpp"

namespace platform {
class GameObject;
}
namespace game {
class GameManagerScript;
class UIController;
}  // namespace game

namespace skytest {

// When the level scene's intro hands the controls to the player, in seconds after the load.
inline constexpr double kIntroSeconds = 10.9;

class LevelFixture {
public:
    // `beforeLoad` runs in the new app just before the scene loads (to set cross-scene state).
    explicit LevelFixture(int level = 1, int car = 0, const std::function<void()>& beforeLoad = {});

    // Loads the level scene (again) and runs its first frame; the frame after that runs starts.
    void load();
    // Steps past the intro, so the player drives: a start or brief panel that comes up is
    // answered with its button, and the control tutorial it starts is waited out.
    void skipIntro();

    [[nodiscard]] TestApp& app() { return app_; }
    [[nodiscard]] game::GameManagerScript& gm();
    [[nodiscard]] game::UIController& ui();
    // An object of the scene by its path from a root, active or not ("Canvas/InGame/TimerBar").
    [[nodiscard]] platform::GameObject& object(std::string_view path);

private:
    TestApp app_;
};

}  // namespace skytest
