// The menu's screen transitions on the real menu scene: which screen each control leads to, the
// camera pose and what takes the camera over there, which widgets are in, how long it takes,
// and that a press during a transition is ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/services/analytics.hpp"
#include "support/menu_fixture.hpp"
#include "vehicles/camera_rotate.hpp"

namespace {

using game::MMController;
using Screen = MMController::Screen;
using skytest::MenuFixture;

// What has hold of the camera once a move is over. Each value stands for one setting of the
// components checked in the loop below: Orbit wants CameraRotate on, Sway wants both tweens on,
// and Rest wants all three off.
enum class Arrival { Rest, Sway, Orbit };

// The durations are added up, not maxed, because the expected times below count a screen's widgets
// one after the other: three widgets of 0.2 s make 0.6 s. Each item needs a PanelAnimation, since
// the component is used unchecked.
double durationsOf(const std::vector<platform::Ref<platform::GameObject>>& items) {
    double sum = 0;
    for (const auto& item : items) sum += item->getComponent<platform::PanelAnimation>()->duration();
    return sum;
}

// Open is judged by the animation, so a widget that is active but still on its way in does not
// count.
bool allOpen(const std::vector<platform::Ref<platform::GameObject>>& items) {
    return std::all_of(items.begin(), items.end(), [](const platform::Ref<platform::GameObject>& i) {
        return i->getComponent<platform::PanelAnimation>()->isOpen();
    });
}

// Closed is judged by the active flag, so this is not the opposite of allOpen: a list with one
// widget in and one out fails both. An empty list satisfies both, so the paired checks below
// cannot pass on a list that was never filled.
bool allClosed(const std::vector<platform::Ref<platform::GameObject>>& items) {
    return std::none_of(items.begin(), items.end(), [](const platform::Ref<platform::GameObject>& i) { return i->activeSelf(); });
}

// Picks the ad calls out of the captured log, in order and without their five-character prefix:
// "ads: HIDE_BANNER" becomes "HIDE_BANNER". The log keeps growing until it is cleared, so a test
// clears it before the press it wants to look at.
std::vector<std::string> adCalls() {
    std::vector<std::string> calls;
    for (const auto& line : platform::capturedLog())
        if (line.starts_with("ads: ")) calls.push_back(line.substr(5));
    return calls;
}

TEST(MenuTransitions, EachControlLeadsToItsScreenWithItsPoseWidgetsAndWaits) {
    // F is one run of the fade; mm and cs are the summed widget times of the main menu and of car
    // selection. They are read from the loaded scene, so retiming a widget there moves the
    // expectation along with it.
    struct Durations {
        double F, mm, cs;
    };
    // One control and everything its transition must leave behind. The expected time is a function
    // because the durations it is made of are known only after the fixture has loaded the scene.
    struct Case {
        const char* name;
        Screen from;
        std::function<void(MMController&)> press;
        Screen to;
        const char* pose;  // the camera pose the move ends on
        Arrival arrival;
        std::function<double(const Durations&)> seconds;  // until the transition ends
        const char* event;                                // the analytics value logged, or ""
    };
    // The sums follow the steps of each transition. For "car confirmed" with a fade of 0.5 s that
    // is 0.001 + cs + 0.5 + 0.7 + 0.5 + 0.4 + 0.1, or cs + 2.201 s. The last term is the part of a
    // fade that outlasts the 0.4 s wait, so a fade of 0.4 s or less adds nothing there.
    const Case cases[] = {
        {"Play", Screen::MainMenu, [](MMController& m) { m.PlayButton(); }, Screen::CarSelection, "CarSelection",
         Arrival::Orbit, [](const Durations& d) { return 0.001 + d.mm + d.cs; }, "Play"},
        {"car selection Back", Screen::CarSelection, [](MMController& m) { m.BackToMM(); }, Screen::MainMenu, "MainMenu",
         Arrival::Sway, [](const Durations& d) { return 0.001 + d.cs + d.mm; }, "Back"},
        {"car confirmed", Screen::CarSelection, [](MMController& m) { m.TransportMissionActive(); }, Screen::ModeSelection,
         "ModeSelection", Arrival::Rest,
         [](const Durations& d) { return 0.001 + d.cs + d.F + (d.F + 0.2) + d.F + 0.4 + std::max(0.0, d.F - 0.4); }, ""},
        {"mode selection Back", Screen::ModeSelection, [](MMController& m) { m.BackFromModeToCar(); }, Screen::CarSelection,
         "CarSelection", Arrival::Orbit, [](const Durations& d) { return 2 * d.F + d.cs; }, ""},
        {"mode picked", Screen::ModeSelection, [](MMController& m) { m.SelectMode(2); }, Screen::LevelSelection,
         "LevelSelection", Arrival::Rest, [](const Durations& d) { return 4 * d.F; }, ""},
        // Home and the level-type route give the full arrival: camera move and widgets in.
        {"mode selection Home", Screen::ModeSelection, [](MMController& m) { m.BackToMMfromLeveltypePanel(); },
         Screen::MainMenu, "MainMenu", Arrival::Sway, [](const Durations& d) { return 1 + d.mm; }, ""},
        {"level type picked", Screen::ModeSelection, [](MMController& m) { m.SelectLevelType("level"); },
         Screen::CarSelection, "CarSelection", Arrival::Orbit, [](const Durations& d) { return 1 + d.cs; }, ""},
        {"level selection Back", Screen::LevelSelection, [](MMController& m) { m.BackFromLevelToCarSelection(); },
         Screen::CarSelection, "CarSelection", Arrival::Orbit, [](const Durations& d) { return 2 * d.F + d.cs; }, "Back"},
    };
    // Each case gets its own fixture, so the screen, camera and widgets one case ends with cannot
    // help or spoil the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture fx;
        fx.walkTo(c.from);
        MMController& menu = fx.menu();
        ASSERT_EQ(menu.screen(), c.from);
        const Durations d{fx.fade().duration(), durationsOf(menu.MMItems), durationsOf(menu.CSItems)};
        // Events are counted from here, so anything logged on the way to the starting screen is
        // left out of the comparison at the end.
        const size_t events = platform::analytics().events().size();

        c.press(menu);
        // The press has to start the transition within the call itself. If it did not, settle
        // would have nothing to wait for and the time below would mean nothing.
        ASSERT_TRUE(menu.transitionRunning());
        const double took = fx.settle();

        // Time advances in whole frames, so the total is held only to within 0.05 s. The 0.001 s
        // terms are smaller than that and cannot be told apart here; a missing fade or widget can,
        // if it lasts longer.
        EXPECT_NEAR(took, c.seconds(d), 0.05);
        EXPECT_EQ(menu.screen(), c.to);
        // One screen root shows; the fade overlay is see-through again.
        int roots = 0;
        // Each active root adds one, so a sum of 2 means the screen left is still showing under
        // the one entered, and 0 means neither is.
        for (const char* root : {"MainMenu", "CarSelection", "ModeSelection", "LevelSelection"})
            roots += fx.object(std::string("Canvas/") + root).activeSelf();
        EXPECT_EQ(roots, 1);
        EXPECT_TRUE(fx.fade().isClosed());
        EXPECT_FALSE(fx.object("Canvas/Loading").activeSelf());

        const platform::Transform& pose = fx.object(std::string("CameraPoses/") + c.pose).transform();
        const platform::Transform& camera = menu.MainCamera->transform();
        // Compares addresses: the camera must be bound to this very pose object, not to another
        // one that happens to stand in the same place.
        EXPECT_EQ(menu.cameraLerpTo.get(), &pose);
        // An orbiting camera is not held to the pose, because CameraRotate has taken it over by
        // now. In the other arrivals it must still be within a millimetre of it.
        if (c.arrival != Arrival::Orbit) {
            EXPECT_LT(glm::distance(camera.position(), pose.position()), 1e-3f);
        }
        EXPECT_EQ(camera.gameObject().getComponent<game::CameraRotate>()->enabled(), c.arrival == Arrival::Orbit);
        EXPECT_EQ(camera.gameObject().getComponent<platform::TweenPosition>()->enabled(), c.arrival == Arrival::Sway);
        EXPECT_EQ(camera.gameObject().getComponent<platform::TweenRotation>()->enabled(), c.arrival == Arrival::Sway);

        // The widgets of the screen entered are in, those of the screen left are out.
        EXPECT_EQ(allOpen(menu.MMItems), c.to == Screen::MainMenu);
        EXPECT_EQ(allClosed(menu.MMItems), c.to != Screen::MainMenu);
        EXPECT_EQ(allOpen(menu.CSItems), c.to == Screen::CarSelection);
        EXPECT_EQ(allClosed(menu.CSItems), c.to != Screen::CarSelection);

        const auto& logged = platform::analytics().events();
        // An empty event means the control logs nothing at all. Otherwise exactly one event is
        // due, and the assert on the count comes first so that back() is never called on an empty
        // list.
        if (*c.event) {
            ASSERT_EQ(logged.size(), events + 1);
            EXPECT_EQ(logged.back().value, c.event);
        } else {
            EXPECT_EQ(logged.size(), events);
        }
    }
}

TEST(MenuTransitions, ModeSelectionOpensTheGridOfThePickedModeOnly) {
    MenuFixture fx;
    fx.walkTo(Screen::ModeSelection);
    fx.menu().SelectMode(1);
    fx.settle();
    const platform::Transform& grids = fx.object("Canvas/LevelSelection/Level_Selection").transform();
    // The grids are matched to modes by child index, so after SelectMode(1) only child 1 may be
    // active. Going through every child also catches a grid left open beside the right one.
    for (int j = 0; j < grids.childCount(); ++j) EXPECT_EQ(grids.child(j)->gameObject().activeSelf(), j == 1) << j;
}

TEST(MenuTransitions, APressDuringATransitionIsIgnored) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    MMController& menu = fx.menu();
    const size_t events = platform::analytics().events().size();

    // A double press of Play, then Back before the car screen is in: one transition runs.
    menu.PlayButton();
    // Two frames put the next presses inside the running transition and not in the same frame as
    // the first press.
    fx.app().step(2, MenuFixture::kFrame);
    menu.PlayButton();
    menu.BackToMM();
    fx.settle();
    // Had Back been taken, or kept for later, the menu would end on the main screen. Ending on car
    // selection shows that it was dropped.
    EXPECT_EQ(menu.screen(), Screen::CarSelection);
    EXPECT_TRUE(allOpen(menu.CSItems));
    EXPECT_TRUE(allClosed(menu.MMItems));
    // Play and Back each log an event when they are taken, so a single new event shows that the
    // ignored presses did not reach analytics either.
    EXPECT_EQ(platform::analytics().events().size(), events + 1);

    // Once it has ended, the next press is taken.
    menu.BackToMM();
    EXPECT_TRUE(menu.transitionRunning());
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::MainMenu);
    EXPECT_TRUE(allOpen(menu.MMItems));
}

TEST(MenuTransitions, TheBannerGoesForTheCarScreenAndComesBackAfterIt) {
    MenuFixture fx;
    fx.walkTo(Screen::MainMenu);
    // Drops the ad calls made while the menu loaded and came to its first screen.
    platform::clearCapturedLog();
    fx.menu().PlayButton();
    fx.settle();
    // The whole list is compared, so an extra call or a swapped order fails too.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"HIDE_BANNER", "SHOW_BANNER MainMenu"}));

    // Confirming the car asks for the interstitial of the selection screens; the banner stays.
    platform::clearCapturedLog();
    fx.menu().TransportMissionActive();
    fx.settle();
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"SHOW_INTERTITIAL SelectionScene"}));
}

TEST(MenuTransitions, LeavingACameraMoveMidwayDropsItsArrival) {
    MenuFixture fx;
    fx.walkTo(Screen::ModeSelection);
    MMController& menu = fx.menu();
    // Back to car selection and, while the camera still glides there, on to the mode screen.
    menu.BackFromModeToCar();
    // The transition counts as over before the camera has arrived. Stopping at that moment, with
    // lerp still set, is what makes this test: once the glide had ended there would be no pending
    // arrival left to drop.
    ASSERT_TRUE(fx.app().stepUntil([&] { return !menu.transitionRunning(); }, 10, MenuFixture::kFrame));
    ASSERT_TRUE(menu.lerp);
    menu.TransportMissionActive();
    fx.settle();
    EXPECT_EQ(menu.screen(), Screen::ModeSelection);
    EXPECT_FALSE(menu.MainCamera->getComponent<game::CameraRotate>()->enabled()) << "no orbit on the mode screen";
}

}  // namespace
