// The hazards in the real level scene, each on a small course of its own (a course of
// tests/fixtures/courses stands in for layout 1). Driven flat out down the obstacle course, the
// hurdle is thrown away once the car is through it, the rope swings where the car hit it, and
// the jump off the kicker comes down hard enough to shake the cameras. On the enemy course the
// enemy that gives chase is lured through the barrels and its death wins the level.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/game_manager_script.hpp"
#include "level/health_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "support/level_fixture.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/player_script.hpp"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;

// The level scene at level 1 with `course` as its first layout, its intro played, for a player
// who has seen the tutorial before.
class HazardCourse : public ::testing::Test {
protected:
    void play(const std::string& course) {
        fs::copy(SKYRAMP_TEST_ASSETS, assets.path(), fs::copy_options::recursive);
        fs::copy_file(fs::path(SKYRAMP_TEST_FIXTURES) / "courses" / (course + ".json"), assets.path() / "layouts/01.json",
                      fs::copy_options::overwrite_existing);
        platform::store().setInt(progress::kCurrentLevel, 1);
        platform::store().setInt(progress::kTutorialSeen, 1);  // no start panel: the player drives on
        ASSERT_EQ(skytest::loadSceneFile(app, "scenes/level.json", assets.path(), "level"), "");
        app.stepSeconds(skytest::kIntroSeconds);
        gm = platform::findObjectOfType<game::GameManagerScript>();
        ASSERT_NE(gm, nullptr);
    }

    skytest::AssetFolder assets;
    skytest::TestApp app;
    game::GameManagerScript* gm = nullptr;
};

TEST_F(HazardCourse, TheHurdleFliesTheRopeSwingsAndTheJumpLandsHard) {
    ASSERT_NO_FATAL_FAILURE(play("obstacles"));
    GameObject& car = *gm->Vehicle;
    auto& landing = *car.getComponent<game::PlayerScript>();
    const platform::Vec3 hurdleAt = app.scene().findPath("Layout01/Hurdle1")->transform().position();
    std::vector<platform::Rigidbody*> rope;
    for (GameObject* part : app.scene().findAllWithTag("Rope")) rope.push_back(part->getComponent<platform::Rigidbody>());
    ASSERT_FALSE(rope.empty());

    platform::findObjectOfType<platform::DrivingControls>(true)->setGas(1);
    bool hurdleThrown = false, ropeSwung = false, landedHard = false, shook = false;
    while (!gm->ended && app.time().time < 60) {
        app.step(1, 0.02);
        const float z = car.transform().position().z;
        if (GameObject* hurdle = app.scene().findPath("Layout01/Hurdle1"); hurdle && z > 40)
            hurdleThrown |= hurdle->transform().position().y > hurdleAt.y + 2;
        for (platform::Rigidbody* part : rope) ropeSwung |= glm::length(part->velocity()) > 1;
        landedHard |= landing.hardLandingTriggered;
        if (platform::VirtualCamera* chase = gm->CarVirtualCamera.get()) shook |= chase->amplitudeGain > 1;
    }
    EXPECT_GT(car.transform().position().z, 155) << "the run ended at the finish";
    EXPECT_TRUE(hurdleThrown);
    EXPECT_TRUE(ropeSwung);
    EXPECT_TRUE(landedHard);
    EXPECT_TRUE(shook);
}

TEST_F(HazardCourse, TheEnemyIsLuredThroughTheBarrelsAndItsDeathWinsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(play("enemy"));
    GameObject& enemy = *app.scene().findPath("Layout01/Enemy1");
    auto& enemyHealth = *enemy.getComponent<game::HealthScript>();
    EXPECT_FALSE(gm->ended);
    // The player waits where it landed; the enemy drives at it, through the barrels.
    EXPECT_TRUE(app.stepUntil([&] { return gm->EnemiesKilled == 1; }, 20, 0.02));
    EXPECT_LE(enemyHealth.currentHealth, 0);
    int barrelsLeft = 0;
    for (const char* barrel : {"Layout01/Barrel1", "Layout01/Barrel2", "Layout01/Barrel3"})
        barrelsLeft += app.scene().findPath(barrel)->activeSelf();
    EXPECT_LT(barrelsLeft, 3) << "it died at the barrels";
    EXPECT_EQ(gm->Vehicle->getComponent<game::HealthScript>()->currentHealth, 100) << "not by ramming the player";
    app.stepSeconds(6.5, 0.02);
    EXPECT_TRUE(gm->uiController()->LevelCompleteP->activeSelf());
}

}  // namespace

