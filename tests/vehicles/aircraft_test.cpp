// The aircraft mission's rules: parking on the right runway wins, the wrong runway and a crash
// lose, the briefing swaps the map's markers and holds the game until it is closed, and the
// driver boards at the door.
#include <gtest/gtest.h>

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/aircraft_controller.hpp"
#include "vehicles/plane_boarding.hpp"
#include "vehicles/plane_collisions.hpp"

namespace {

using namespace platform;
using game::PlaneCollisions;

// A run controller and panel controller, a floating aircraft body, the two runways' volumes
// side by side, a brief point, a wall, and the canvas pieces the aircraft finds by themselves.
constexpr const char* kScene = R"({ "objects": [
  { "id": "gm", "name": "GameManagerPrefab", "components": [ { "type": "GameManagerScript", "UIController": "#ui" } ] },
  { "id": "ui", "name": "UIController",
    "components": [ { "type": "UIController", "gm": "#gm", "MideBriefPanel": "#brief", "InGameUI": "#inGame",
                      "LevelCompleteP": "#done", "LevelFailedP": "#failed" } ] },
  { "name": "Canvas", "children": [
      { "id": "inGame", "name": "InGame", "children": [
          { "name": "ParkingBar", "active": false, "children": [
              { "name": "Fill", "components": [ { "type": "Image", "fillAmount": 0 } ] } ] } ] },
      { "name": "WrongRunway", "active": false },
      { "id": "brief", "name": "MidBriefPanel", "active": false },
      { "id": "done", "name": "LevelComplete", "active": false },
      { "id": "failed", "name": "LevelFailed", "active": false } ] },
  { "id": "plane", "name": "Aircraft", "position": [0, 2, -100],
    "components": [ { "type": "Rigidbody", "useGravity": false, "mass": 1000 },
                    { "type": "BoxCollider", "size": [4, 1, 4] },
                    { "type": "AudioSource" },
                    { "type": "PlaneCollisions", "FalseRadarpoint": "#falseMark", "RunwayRadarObject": "#runMark",
                      "MCamera": "#follow", "explosionParticle": "#boom", "explosionSound": "explosion" } ],
    "children": [ { "id": "boom", "name": "Boom", "active": false } ] },
  { "id": "follow", "name": "Follow", "components": [ { "type": "VirtualCamera", "follow": "#plane", "lookAt": "#plane" } ] },
  { "name": "Runway", "tag": "Runway", "position": [0, 2, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [20, 6, 40] } ] },
  { "name": "Decoy", "tag": "FalseRunway", "position": [100, 2, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [20, 6, 40] } ] },
  { "name": "Brief", "tag": "briefpoint", "position": [-100, 2, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [20, 6, 20] } ] },
  { "id": "falseMark", "name": "FalseMarker" },
  { "id": "runMark", "name": "RunwayMarker", "active": false },
  { "name": "Wall", "position": [0, 2, 100], "components": [ { "type": "BoxCollider", "size": [40, 10, 2] } ] },
  { "name": "Bullet", "tag": "Bullet", "position": [0, 2, 60], "components": [ { "type": "BoxCollider", "size": [40, 10, 2] } ] } ] })";

// Loads the aircraft scene afresh for each test and keeps pointers to the parts the tests read.
// They point into app's scene, so they hold only while that scene stays loaded.
class Aircraft : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a scene that did not load is
        // never searched.
        ASSERT_EQ(skytest::loadSceneText(app, kScene), "");
        plane = app.scene().find("Aircraft");
        body = plane->getComponent<Rigidbody>();
        rules = plane->getComponent<PlaneCollisions>();
        gm = app.scene().find("GameManagerPrefab")->getComponent<game::GameManagerScript>();
        bar = app.scene().findPath("Canvas/InGame/ParkingBar/Fill")->getComponent<Image>();
        // One frame with the aircraft still at z = -100, clear of every volume, before a test
        // moves it.
        app.step();
    }
    // Puts the aircraft somewhere at a speed; the next physics step sees it there.
    void place(Vec3 at, float speed = 0) {
        // Sets the transform directly, with no travel in between, so volumes on the way are not
        // crossed. The speed is along world z, and sideways and vertical motion are cleared.
        plane->transform().setPosition(at);
        body->setVelocity({0, 0, speed});
    }
    // Reads the object's own switch; a parent that is switched off does not show here.
    [[nodiscard]] bool shown(const char* path) { return app.scene().findPath(path)->activeSelf(); }

    skytest::TestApp app;
    GameObject* plane = nullptr;
    Rigidbody* body = nullptr;
    PlaneCollisions* rules = nullptr;
    game::GameManagerScript* gm = nullptr;
    Image* bar = nullptr;
};

TEST_F(Aircraft, StandingStillOnTheRunwayForAboutSevenSecondsWins) {
    // A slow roll of 1.5 m/s still counts as standing. Over 6.7 s it covers about 10 m, and the
    // volume reaches 20 m ahead of the start, so the aircraft stays inside.
    place({0, 2, 0}, 1.5f);
    app.stepSeconds(3, 0.02);
    // The bar gains 0.15 a second, so 3 s give 0.45. The tolerance of 0.02 is worth about six
    // steps.
    EXPECT_NEAR(bar->fillAmount(), 0.15f * 3, 0.02f);
    EXPECT_TRUE(shown("Canvas/InGame/ParkingBar")) << "the bar comes up with the first progress";
    EXPECT_FALSE(gm->ended);
    // Brings the total to 6.7 s, barely past the 6.67 s that a full bar needs, so a slower count
    // would fail here.
    app.stepSeconds(3.7, 0.02);
    EXPECT_TRUE(gm->ended) << "1 / 0.15 = 6.7 s";
    EXPECT_FALSE(app.scene().findPath("Runway")->activeSelf()) << "the runway's volume is done with";
    EXPECT_EQ(bar->fillAmount(), 0);
    // The run counts as ended at once, but the panel is given six more seconds to come up.
    app.stepSeconds(6, 0.02);
    EXPECT_TRUE(shown("Canvas/LevelComplete"));
}

TEST_F(Aircraft, RollingOrLeavingTheRunwayMakesNoProgress) {
    place({0, 2, 0}, 3);  // rolling at 3 m/s: too fast to count
    body->setVelocity({0, 0, 3});
    // Speed and place are set again before each step, so neither friction nor travel can turn this
    // into standing still. It lasts 100 x 0.02 = 2 s, in which a standing aircraft would have
    // filled 0.3 of the bar.
    for (int i = 0; i < 100; ++i) {
        body->setVelocity({0, 0, 3});
        plane->transform().setPosition({0, 2, 0});
        app.step(1, 0.02);
    }
    EXPECT_EQ(bar->fillAmount(), 0);

    place({0, 2, 0});
    app.stepSeconds(2, 0.02);
    // Two seconds are worth about 0.3; the lower limit leaves room for a late start. Without this
    // progress the reset below would prove nothing.
    ASSERT_GT(bar->fillAmount(), 0.2f);
    // The volume begins at z = -20, so at -60 the whole 4 m hull is outside it.
    place({0, 2, -60});  // off it for a step
    app.step(2, 0.02);
    EXPECT_EQ(bar->fillAmount(), 0) << "leaving the runway starts the count again";
    EXPECT_FALSE(shown("Canvas/InGame/ParkingBar"));
}

TEST_F(Aircraft, TheWrongRunwayFails) {
    place({100, 2, 0});
    // Half a second would fill only 0.075 of a parking bar: the wrong runway loses without any
    // wait for the aircraft to stand.
    app.stepSeconds(0.5, 0.02);
    EXPECT_TRUE(shown("Canvas/WrongRunway"));
    EXPECT_TRUE(gm->ended);
    // As with a win, the end of the run comes first and its panel is checked later.
    app.stepSeconds(2, 0.02);
    EXPECT_TRUE(shown("Canvas/LevelFailed"));
}

TEST_F(Aircraft, HittingAnythingFasterThanTenIsACrashButABulletIsNot) {
    struct Case {
        float speed;
        bool crash;
    };
    // The limit itself is still harmless: 10 m/s is a bump, 10.5 m/s a crash. Each speed gets its
    // own app, because a crash ends the run and would spoil the next case.
    for (const Case c : {Case{10, false}, Case{10.5f, true}}) {
        SCOPED_TRACE(c.speed);
        skytest::TestApp run;
        ASSERT_EQ(skytest::loadSceneText(run, kScene), "");
        GameObject* p = run.scene().find("Aircraft");
        // Leaves the plain wall as the obstacle for this run.
        run.scene().find("Bullet")->setActive(false);
        // The hull's front is at z = 92 and the wall's near face at 99. The 7 m gap takes 0.7 s at
        // 10 m/s, so the contact falls within the one second stepped below.
        p->transform().setPosition({0, 2, 90});
        run.step();
        p->getComponent<Rigidbody>()->setVelocity({0, 0, c.speed});
        run.stepSeconds(1, 0.02);
        auto* g = run.scene().find("GameManagerPrefab")->getComponent<game::GameManagerScript>();
        EXPECT_EQ(g->ended, c.crash);
        EXPECT_EQ(run.scene().findPath("Aircraft/Boom")->activeSelf(), c.crash);
        // Both sides are booleans: the camera must have lost its target exactly when there was a
        // crash.
        EXPECT_EQ(run.scene().find("Follow")->getComponent<VirtualCamera>()->follow.get() == nullptr, c.crash)
            << "the follow camera lets the wreck go";
    }
    place({0, 2, 50}, 30);  // through the bullets' wall at 30 m/s
    app.step(10, 0.02);
    body->setVelocity({0, 0, 0});
    EXPECT_FALSE(gm->ended) << "bullets are not a crash";
}

TEST_F(Aircraft, TheBriefingSwapsTheMarkersAndHoldsTheGameUntilItIsClosed) {
    place({-100, 2, 0});
    app.step(2, 0.02);
    EXPECT_TRUE(rules->briefshow);
    EXPECT_TRUE(shown("Canvas/MidBriefPanel"));
    // The scene starts with the false marker on and the runway marker off, so these two checks
    // show both halves of the swap.
    EXPECT_FALSE(app.scene().findPath("FalseMarker")->activeSelf());
    EXPECT_TRUE(app.scene().findPath("RunwayMarker")->activeSelf());
    EXPECT_TRUE(paused());
    // Game time, which a pause stops while frames go on. The comparison below is exact because not
    // even one step may get through.
    const float t = app.time().time;
    app.stepSeconds(1, 0.02);
    EXPECT_EQ(app.time().time, t) << "frozen while the brief is up";
    // Closes the panel by the controller's own method, reached through the run controller, which
    // also lets go of the pause.
    gm->uiController()->BriefEndOk();
    app.step(2, 0.02);
    EXPECT_FALSE(paused());
    // The brief volume ends at z = 10. The aircraft has to be wholly outside for a while, or
    // coming back would not be a new entry.
    place({-100, 2, 40});
    app.step(2, 0.02);
    place({-100, 2, 0});  // through it again: once per aircraft
    app.step(2, 0.02);
    EXPECT_FALSE(shown("Canvas/MidBriefPanel"));
}

// The parked aircraft beside a car, the driving controls and the run controller driving the car.
constexpr const char* kBoardingScene = R"({ "objects": [
  { "name": "Ground", "layer": "DriveableArea", "position": [0, -0.5, 0], "scale": [400, 1, 400],
    "components": [ { "type": "BoxCollider" } ] },
  { "name": "Controls", "components": [ { "type": "DrivingControls" } ] },
  { "name": "GameManagerPrefab", "components": [ { "type": "GameManagerScript", "Vehicle": "#car" } ] },
  { "prefab": "prefabs/aircraft.json" },
  { "id": "car", "name": "Car", "tag": "Player", "position": [-7.5, 1, -30],
    "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "BoxCollider", "size": [2, 1, 4] } ] } ] })";

// Stops the car in the aircraft's door volume: the driver climbs in.
void board(skytest::TestApp& app) {
    GameObject* car = app.scene().find("Car");
    // The car is put in place rather than driven there, and its speed is cleared because a moving
    // car does not board. The scene must already have run, with the car still active.
    car->transform().setPosition({-7.5f, 1, -1.5f});
    car->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    app.step(3, 0.02);
}

TEST(AircraftBoarding, TheDriverClimbsInAndTheControlsFlyTheAircraft) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, kBoardingScene), "");
    app.stepSeconds(1, 0.02);
    auto* aircraft = app.scene().find("Aircraft")->getComponent<game::AircraftController>();
    auto* controls = app.scene().find("Controls")->getComponent<DrivingControls>();
    EXPECT_FALSE(aircraft->canControl) << "parked, its brakes on";
    GameObject* car = app.scene().find("Car");
    car->transform().setPosition({-7.5f, 1, -1.5f});  // in the door's volume, at 12 m/s: not stopping
    // In one step of 0.02 s the car moves only 0.24 m, so it is still at the door when checked.
    // The place is the same one board() uses; the speed alone makes the difference.
    car->getComponent<Rigidbody>()->setVelocity({0, 0, 12});
    app.step(1, 0.02);
    EXPECT_FALSE(aircraft->canControl) << "a car driving by does not board";
    board(app);
    EXPECT_TRUE(aircraft->canControl);
    EXPECT_FALSE(car->activeSelf()) << "the car is put away";
    EXPECT_EQ(car->transform().parent(), &aircraft->transform()) << "and rides along";
    // The controls must have changed vehicles too; canControl by itself would not show that input
    // reaches the aircraft.
    EXPECT_EQ(controls->drivenVehicle(), aircraft);
    EXPECT_TRUE(app.scene().findPath("AircraftStand/FollowCamera")->activeSelf());
    EXPECT_TRUE(app.scene().findPath("AircraftStand/MapCamera")->activeSelf());
}

TEST(AircraftBoarding, TheResetButtonStandsUpTheAircraftOnceAboard) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, kBoardingScene), "");
    app.stepSeconds(1, 0.02);
    GameObject* car = app.scene().find("Car");
    board(app);
    // Fatal, because with the driver still in the car the reset below would be tried on the wrong
    // vehicle.
    ASSERT_FALSE(car->activeSelf()) << "aboard";
    GameObject* plane = app.scene().find("Aircraft");
    // Kept to show that the reset moves the aircraft and leaves the car where it was inside it.
    const Vec3 carInside = car->transform().localPosition();
    // Over on its side, in a field.
    plane->transform().setPositionAndRotation({50, 3, 50}, quatFromEuler({0, 30, 80}));
    // No frame runs after the call, so the checks see its direct result: height 3 becomes 4, the
    // roll of 80 degrees becomes 0 and the heading of 30 stays.
    app.scene().find("GameManagerPrefab")->getComponent<game::GameManagerScript>()->RCar();
    EXPECT_NEAR(plane->transform().position().y, 4, 1e-3) << "the aircraft, not the car put away inside it";
    EXPECT_NEAR(plane->transform().eulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(plane->transform().eulerAngles().y, 30, 1e-3) << "facing the way it faced";
    EXPECT_EQ(car->transform().localPosition(), carInside);
}

}  // namespace
