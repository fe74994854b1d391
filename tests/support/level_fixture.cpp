/*
 * Opens the level scene in a new TestApp and brings it to the point where the player drives. The
 * constructor stores the level and car first and then calls load(), so the scene finds them when
 * it is built; skipIntro() is for after that. The lookups return references, so they throw when
 * the scene lacks what was asked for.
 */
#include "support/level_fixture.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace skytest {

LevelFixture::LevelFixture(int level, int car, const std::function<void()>& beforeLoad) {
    platform::store().setInt(progress::kCurrentLevel, level);
    game::GameManagerScript::CurrentCar_active = car;
    if (beforeLoad) beforeLoad();
    load();
}

void LevelFixture::load() {
    // On a repeated load the active index is 1 before and after, so only the count of loaded
    // scenes shows that a new load took place.
    const int loads = app_.engine().scenes().loadedCount();
    app_.engine().scenes().loadScene(1);
    app_.step();
    EXPECT_EQ(app_.engine().scenes().loadedCount(), loads + 1) << app_.engine().scenes().lastError();
    ASSERT_EQ(app_.engine().scenes().activeIndex(), 1) << app_.engine().scenes().lastError();
    app_.step();  // the first frame of the scene's components
}

void LevelFixture::skipIntro() {
    app_.stepSeconds(kIntroSeconds + 0.1);
    for (const char* button : {"Canvas/StartPanel/Ok", "Canvas/BriefPanel/Ok"}) {
        platform::GameObject* ok = app_.scene().findPath(button);
        if (!ok || !ok->activeInHierarchy()) continue;
        app_.stepSeconds(0.5);  // the panel animates in
        // Read before the press, since the handler may clear the flag: a change from true to false
        // is the sign that the tutorial has started.
        const bool tutorial = game::UIController::tut;
        ASSERT_EQ(platform::ui().press(button), "");
        // Without this wait the pause check below would run before the tutorial has paused the
        // game, and end at once.
        if (tutorial && !game::UIController::tut) app_.stepSeconds(0.6);  // it comes up, then holds the game
        while (platform::paused()) app_.stepSeconds(0.5);
    }
}

game::GameManagerScript& LevelFixture::gm() {
    auto* gm = app_.scene().findObjectOfType<game::GameManagerScript>();
    if (!gm) throw std::runtime_error("the level scene has no GameManagerScript");
    return *gm;
}

game::UIController& LevelFixture::ui() {
    auto* ui = app_.scene().findObjectOfType<game::UIController>();
    if (!ui) throw std::runtime_error("the level scene has no UIController");
    return *ui;
}

platform::GameObject& LevelFixture::object(std::string_view path) {
    platform::GameObject* o = app_.scene().findPath(path);
    if (!o) throw std::runtime_error("the level scene has no object " + std::string(path));
    return *o;
}

}  // namespace skytest
