// Driving the chosen car of the real level scene with its on-screen controls, and the drift
// points those controls count.
#include <gtest/gtest.h>

#include "level/game_manager_script.hpp"
#include "level/level_driving_controls.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/input_driver.hpp"
#include "support/level_fixture.hpp"
#include "vehicles/car_rotate_tolvar.hpp"

namespace {

using skytest::LevelFixture;

TEST(Driving, TheGasPedalDrivesEveryCarDownTheTrack) {
    for (int car = 0; car < 4; ++car) {
        LevelFixture fx(1, car);
        fx.skipIntro();
        auto& body = fx.gm().Vehicle->transform();
        const float startZ = body.position().z;
        auto* controls = fx.app().scene().findObjectOfType<game::LevelDrivingControls>();
        ASSERT_NE(controls, nullptr);
        controls->setGas(1);
        fx.app().stepSeconds(4);
        EXPECT_GT(body.position().z - startZ, 25) << "car " << car;
        EXPECT_NEAR(body.position().x, 0, 1.5) << "car " << car;
        EXPECT_LT(body.up().y, 1.01f);
        EXPECT_GT(body.up().y, 0.95f) << "car " << car << " is not on its wheels";
    }
}

// The arrow keys steer and tilt the car, so they must not also walk the focus over the HUD's
// pedals and buttons (Enter would then press one). A panel's buttons stay reachable by keys.
TEST(Driving, ArrowKeysLeaveTheHudAloneButReachThePausePanel) {
    LevelFixture fx;
    fx.skipIntro();
    EXPECT_TRUE(platform::ui().reachableSelectables().empty());
    for (auto key : {platform::Key::Left, platform::Key::Right, platform::Key::Up, platform::Key::Down})
        skytest::pressKey(fx.app(), key);
    EXPECT_EQ(platform::ui().focused(), nullptr);

    fx.ui().PauseGame();
    fx.app().step(2);
    EXPECT_EQ(platform::ui().reachableSelectables().size(), 3u);  // menu, restart, resume
    skytest::pressKey(fx.app(), platform::Key::Down);
    ASSERT_NE(platform::ui().focused(), nullptr);
    EXPECT_EQ(&platform::ui().focused()->gameObject().transform().parent()->gameObject(), fx.ui().PausePanel.get());
}

TEST(Driving, HeldControlsCountOneDriftPointAFrameAndTiltReachesTheAirControl) {
    LevelFixture fx;
    fx.skipIntro();
    auto& controls = *fx.app().scene().findObjectOfType<game::LevelDrivingControls>();
    auto& ui = fx.ui();
    controls.setSteerLeft(1);  // left alone is no drift
    fx.app().step(10);
    EXPECT_EQ(ui.score_temp, 0);
    controls.setGas(1);  // gas with left is
    fx.app().step(10);
    const int afterLeft = ui.score_temp;
    EXPECT_GE(afterLeft, 8);
    EXPECT_EQ(ui.DriftText->text, "+" + std::to_string(afterLeft));
    controls.setGas(0);
    controls.setSteerLeft(0);
    fx.app().step(10);
    EXPECT_EQ(ui.score_temp, afterLeft);

    auto* tilt = dynamic_cast<game::CarRotateTolvar*>(ui.cr.get());
    ASSERT_NE(tilt, nullptr);
    controls.setTiltBack(1);
    fx.app().step(2);
    EXPECT_LT(tilt->rotateangle, 0);
    controls.setTiltBack(0);
    fx.app().step(2);
    EXPECT_EQ(tilt->rotateangle, 0);
}

}  // namespace
