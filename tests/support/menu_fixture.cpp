/*
 * Opens the menu scene for a chosen kind of player and walks its screens by calling the menu
 * controller's own button handlers. What the player has already answered goes into the settings
 * store before the scene loads. After each handler settle() steps frames until the menu is at
 * rest, so the next handler never lands in a running transition.
 */
#include "support/menu_fixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/anim/panel_animation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace skytest {

MenuFixture::MenuFixture(const std::function<void()>& beforeLoad, Player player) {
    platform::SettingsStore& store = platform::store();
    // The cases build on each other: FirstStart stores nothing, NoProfile only the consent,
    // Returning the consent, the profile and the daily reward.
    if (player != Player::FirstStart) store.setInt(progress::kShowConsent, 1);
    if (player == Player::Returning) {
        store.setInt(progress::kAvatarInfo, 1);
        using namespace std::chrono;
        // Whole days since 1970-01-01 in UTC, so 18:00 on 2 January 1970 gives 1.
        store.setInt(progress::kDailyRewardDay, int(floor<days>(system_clock::now()).time_since_epoch().count()));
        store.setInt(progress::kDailyRewardIndex, 0);
    }
    // Runs after the player's settings are stored, so a test can override them here.
    if (beforeLoad) beforeLoad();
    app_.engine().scenes().loadScene(0);
    app_.step(1, kFrame);
    EXPECT_EQ(app_.engine().scenes().activeIndex(), 0) << app_.engine().scenes().lastError();
}

game::MMController& MenuFixture::menu() {
    auto* menu = app_.scene().findObjectOfType<game::MMController>();
    if (!menu) throw std::runtime_error("the menu scene has no MMController");
    return *menu;
}

platform::GameObject& MenuFixture::object(std::string_view path) {
    platform::GameObject* o = app_.scene().findPath(path);
    if (!o) throw std::runtime_error("the menu scene has no object " + std::string(path));
    return *o;
}

platform::PanelAnimation& MenuFixture::fade() { return *object("Canvas/FadePanel").getComponent<platform::PanelAnimation>(); }

double MenuFixture::settle(double maxSeconds) {
    const double start = app_.time().time;
    // -1 means no end seen yet. The end of the transition and the rest of the camera are noted
    // apart: if the transition ends after 1.2 s and `lerp` clears after 1.8 s, 1.8 s are stepped
    // but about 1.2 is returned. A menu already at rest gives 0 without running a frame.
    double ended = -1;
    const bool done = app_.stepUntil(
        [&] {
            if (ended < 0 && !menu().transitionRunning()) ended = app_.time().time;
            return !menu().transitionRunning() && !menu().lerp;
        },
        maxSeconds, kFrame);
    EXPECT_TRUE(done) << "the menu did not settle within " << maxSeconds << " s";
    return ended - start;
}

// The screens form a chain, so each target is reached through those before it, and any target past
// ModeSelection ends with SelectMode(0). Call it on a menu that is opening or on its main screen,
// as it first waits up to 5 seconds for that screen.
void MenuFixture::walkTo(Screen screen) {
    // The opening first: the main menu shows, its widgets slide in and the camera comes to rest.
    EXPECT_TRUE(app_.stepUntil([&] { return menu().screen() == Screen::MainMenu; }, 5, kFrame));
    settle();
    if (screen == Screen::MainMenu) return;
    menu().PlayButton();
    settle();
    if (screen == Screen::CarSelection) return;
    menu().TransportMissionActive();
    settle();
    if (screen == Screen::ModeSelection) return;
    menu().SelectMode(0);
    settle();
}

}  // namespace skytest
