// Hard landings: the speed-scaled shake, kick, mud and sound of PlayerScript, started by the
// game's wheels only on a real touchdown harder than their threshold; and the heading aid.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/scene_fixture.hpp"
#include "vehicles/car_wheel.hpp"
#include "vehicles/player_script.hpp"

namespace {

using namespace platform;
using game::CarWheel;
using game::PlayerScript;

TEST(HardLandingFormulas, ScaleWithVerticalSpeedWithinTheirRanges) {
    PlayerScript p;  // a straight 0..1 curve, which holds its ends outside 0..1
    struct Case {
        float speed, frequency, amplitude, kick, shake;
    };
    for (const Case c : {Case{9, 1.15f, 2, 5000, 0.2f}, Case{12, 1.5f, 2, 5000, 0.3f}, Case{6.5f, 0.858f, 1.5f, 3500, 0.117f},
                         Case{2, 0.8f, 1, 2000, 0.1f}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(p.CalculateValueByPercentageWithCurve(c.speed, 6, 12, 0.8f, 1.5f), c.frequency, 1e-3);
        EXPECT_NEAR(p.CalculateValueByPercentageWithCurve(c.speed, 4, 9, 1, 2), c.amplitude, 1e-3);
        EXPECT_NEAR(p.CalculateValueByPercentageWithCurve(c.speed, 4, 9, 2000, 5000), c.kick, 0.5);
        EXPECT_NEAR(p.CalculateValueByPercentageWithCurve(c.speed, 6, 12, 0.1f, 0.3f), c.shake, 1e-3);
    }
    // The plain mapping: the bottom below the range, unclamped above it.
    EXPECT_EQ(PlayerScript::CalculateValueByPercentage(3, 4, 9, 1, 2), 1);
    EXPECT_NEAR(PlayerScript::CalculateValueByPercentage(12, 4, 9, 1, 2), 2.6f, 1e-5);
    // An empty range divides nothing by zero: below it the bottom, from it on the top.
    EXPECT_EQ(p.CalculateValueByPercentageWithCurve(3, 5, 5, 1, 2), 1);
    EXPECT_EQ(p.CalculateValueByPercentageWithCurve(5, 5, 5, 1, 2), 2);
    EXPECT_EQ(PlayerScript::CalculateValueByPercentage(7, 5, 5, 1, 2), 2);
}

// The run controller with its four shaken cameras, a drivable ground, a ground of a second type
// beside it, and a car on the game's wheels, `height` metres up.
std::string landingScene(float height, int threshold = 10000) {
    std::string wheels;
    for (auto [name, x, z] : {std::tuple{"FL", -0.8, 1.35}, std::tuple{"FR", 0.8, 1.35}, std::tuple{"RL", -0.8, -1.35},
                              std::tuple{"RR", 0.8, -1.35}}) {
        if (!wheels.empty()) wheels += ",";
        wheels += R"({ "name": ")" + std::string(name) + R"(", "position": [)" + std::to_string(x) + ", -0.1, " +
                  std::to_string(z) + R"(], "components": [ { "type": "CarWheel", "wheelPosition": ")" + name +
                  R"(", "sendHardLandingMessage": true, "hardLandingThreshold": )" + std::to_string(threshold) +
                  R"(, "playerScript": "#car" } ] })";
    }
    return R"({ "objects": [
  { "id": "gm", "name": "GameManagerPrefab",
    "components": [ { "type": "GameManagerScript", "CarVirtualCamera": "#c1", "sideposeCamera": "#c2",
                      "cameradepth": "#c3", "cameraHight": "#c4", "CompleteVirtualCamera": "#c5" } ],
    "children": [ { "id": "c1", "components": [ { "type": "VirtualCamera" } ] },
                  { "id": "c2", "components": [ { "type": "VirtualCamera" } ] },
                  { "id": "c3", "components": [ { "type": "VirtualCamera" } ] },
                  { "id": "c4", "components": [ { "type": "VirtualCamera" } ] },
                  { "id": "c5", "components": [ { "type": "VirtualCamera" } ] } ] },
  { "name": "Grounds", "components": [ { "type": "GroundMaterials", "tags": ["", "Sand"] } ] },
  { "name": "Ground", "layer": "DriveableArea", "position": [0, -0.5, 0], "scale": [60, 1, 60],
    "components": [ { "type": "BoxCollider" } ] },
  { "name": "Sand", "tag": "Sand", "layer": "DriveableArea", "position": [100, -0.5, 0], "scale": [60, 1, 60],
    "components": [ { "type": "BoxCollider" } ] },
  { "id": "car", "name": "Car", "position": [0, )" + std::to_string(height) + R"(, 0],
    "components": [
      { "type": "Rigidbody", "mass": 1200 },
      { "type": "BoxCollider", "size": [1.8, 0.6, 4.2] },
      { "type": "CarController" },
      { "type": "PlayerScript", "gm": "#gm", "hardLandingMudParticle": "prefabs/mud_burst.json", "jumP_sound": "#car/Jump" } ],
    "children": [ )" + wheels + R"(,
      { "name": "Jump", "components": [ { "type": "AudioSource", "clip": "jump", "playOnAwake": false } ] } ] } ] })";
}

std::vector<GameObject*> mudBursts(const Scene& scene) {
    std::vector<GameObject*> out;
    for (Transform* root : scene.roots())
        if (root->gameObject().name().rfind("MudBurst", 0) == 0) out.push_back(&root->gameObject());
    return out;
}

class HardLanding : public ::testing::Test {
protected:
    void load(float height, int threshold = 10000) {
        ASSERT_EQ(skytest::loadSceneText(app, landingScene(height, threshold)), "");
        car = app.scene().find("Car");
        player = car->getComponent<PlayerScript>();
        body = car->getComponent<Rigidbody>();
        for (const char* id : {"c1", "c2", "c3", "c4", "c5"})
            cameras.push_back(app.scene().find(id)->getComponent<VirtualCamera>());
    }
    // Steps until the event starts; its vertical speed at that moment (-1 if none started).
    float landing(double seconds = 2) {
        float speed = -1;
        app.stepUntil([&] {
            if (player->hardLandingTriggered) speed = std::fabs(body->velocity().y);
            return player->hardLandingTriggered;
        }, seconds, 0.02);
        return speed;
    }

    skytest::TestApp app;
    GameObject* car = nullptr;
    PlayerScript* player = nullptr;
    Rigidbody* body = nullptr;
    std::vector<VirtualCamera*> cameras;
};

TEST_F(HardLanding, ADropShakesTheFourCamerasKicksThrowsMudAndPlaysTheSound) {
    load(4);
    ASSERT_GT(landing(), 0) << "a 4 m drop is a hard landing";
    const auto mud = mudBursts(app.scene());
    ASSERT_EQ(mud.size(), 1u) << "one mud burst beside the wheel";
    EXPECT_NEAR(mud[0]->transform().forward().y, 1, 1e-3) << "turned -90 about x: its particles leave upwards";
    const float wheelZ = car->transform().find("FL")->position().z;
    EXPECT_NEAR(mud[0]->transform().position().z, wheelZ + 1.5f, 0.5f) << "1.5 m along z from the contact";
    EXPECT_TRUE(car->transform().find("Jump")->gameObject().getComponent<AudioSource>()->isPlaying());
    // Some 8 m/s at the touchdown of a 4 m drop: well up the amplitude's 4..9 range.
    EXPECT_GT(player->targetNoiseAmplitude, 1.6f);
    EXPECT_LT(player->targetNoiseAmplitude, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cameras[i]->amplitudeGain, player->targetNoiseAmplitude) << i;
        EXPECT_EQ(cameras[i]->frequencyGain, player->targetNoiseFrequency) << i;
    }
    EXPECT_EQ(cameras[4]->amplitudeGain, 1) << "the finish camera is not shaken";

    // The shake lasts map(6, 12, 0.1, 0.3) s, then the gains rest at 1; 0.6 s on, a landing may start again.
    app.stepSeconds(0.35, 0.02);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cameras[i]->amplitudeGain, 1);
    EXPECT_TRUE(player->hardLandingTriggered);
    app.stepSeconds(0.6, 0.02);
    EXPECT_FALSE(player->hardLandingTriggered);
}

TEST_F(HardLanding, TheKickPushesTheCarUpAtTheWheel) {
    load(4);
    ASSERT_GT(landing(), 0);
    // The same drop with the kick taken out lands lower: compare one step later.
    skytest::TestApp quiet;
    ASSERT_EQ(skytest::loadSceneText(quiet, landingScene(4)), "");
    auto* calm = quiet.scene().find("Car")->getComponent<PlayerScript>();
    calm->carBumpinessMinMax = {0, 0};
    quiet.stepUntil([&] { return calm->hardLandingTriggered; }, 2, 0.02);
    app.step(1, 0.02);
    quiet.step(1, 0.02);
    const float kicked = body->velocity().y, unkicked = calm->rb->velocity().y;
    // At least the smallest kick, 2000 N·s on 1200 kg, less what the wheel's arm turns into spin.
    EXPECT_GT(kicked - unkicked, 0.5f);
}

TEST_F(HardLanding, OnlyARealTouchdownPastTheThresholdCounts) {
    // A set-down from a little above its springs, at threshold 0: no event, it came down slowly.
    load(0.85f, 0);
    EXPECT_LT(landing(), 0);

    // The force at the drop's touchdown, then thresholds on either side of it.
    skytest::TestApp probe;
    ASSERT_EQ(skytest::loadSceneText(probe, landingScene(4, 1 << 30)), "");
    auto* wheel = probe.scene().find("FL")->getComponent<CarWheel>();
    float peak = 0;
    probe.stepUntil([&] { return wheel->isGrounded(); }, 2, 0.02);
    for (int i = 0; i < 5; ++i) {
        peak = std::max(peak, wheel->contact().force);
        probe.step(1, 0.02);
    }
    for (auto [threshold, fires] : {std::pair{int(std::ceil(peak)), false}, std::pair{int(std::floor(peak)), true}}) {
        skytest::TestApp run;
        ASSERT_EQ(skytest::loadSceneText(run, landingScene(4, threshold)), "");
        auto* p = run.scene().find("Car")->getComponent<PlayerScript>();
        // Only the front left may report: the others carry a little more or less.
        for (const char* name : {"FR", "RL", "RR"}) run.scene().find(name)->getComponent<CarWheel>()->sendHardLandingMessage = false;
        run.stepUntil([&] { return p->hardLandingTriggered; }, 2, 0.02);
        EXPECT_EQ(p->hardLandingTriggered, fires) << "threshold " << threshold << ", peak " << peak;
    }
}

TEST_F(HardLanding, ARampTakenAtSpeedIsNoLanding) {
    load(0.7f, 0);
    app.stepSeconds(1, 0.02);  // settled on its springs
    // A 12-degree slope starting at the ground, 20 m ahead, taken at 25 m/s.
    GameObject& ramp = app.scene().create("Ramp");
    ramp.setLayer(layerFromName("DriveableArea"));
    ramp.transform().setPositionAndRotation({0, 0.5f * std::sin(0.2094f) * 30 - 0.5f, 20 + 15}, quatFromEuler({-12, 0, 0}));
    ramp.transform().setLocalScale({10, 1, 30});
    ramp.addComponent<BoxCollider>();
    body->setVelocity({0, 0, 25});
    app.stepSeconds(1.5, 0.02);
    EXPECT_GT(car->transform().position().y, 2) << "the car went up the ramp";
    EXPECT_FALSE(player->hardLandingTriggered) << "rolling onto a ramp loads the springs but is no landing";
}

TEST_F(HardLanding, FourWheelsTogetherStartOneEventAndOtherGroundTypesNone) {
    load(4, 1000);
    ASSERT_GT(landing(), 0);
    app.step(3, 0.02);
    EXPECT_EQ(mudBursts(app.scene()).size(), 1u);

    skytest::TestApp sand;
    ASSERT_EQ(skytest::loadSceneText(sand, landingScene(4, 1000)), "");
    GameObject* onSand = sand.scene().find("Car");
    onSand->transform().setPosition({100, 4, 0});
    auto* p = onSand->getComponent<PlayerScript>();
    sand.stepSeconds(2, 0.02);
    EXPECT_FALSE(p->hardLandingTriggered) << "the second ground type never reports";
}

TEST_F(HardLanding, WithoutAMudTemplateItStillShakesAndAKnockOutLeavesNoShake) {
    load(4);
    player->hardLandingMudParticle = {};
    ASSERT_GT(landing(), 0);
    EXPECT_GT(cameras[0]->amplitudeGain, 1);
    EXPECT_TRUE(mudBursts(app.scene()).empty());
    player->setEnabled(false);
    EXPECT_FALSE(player->hardLandingTriggered);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cameras[i]->amplitudeGain, 1);
}

class HeadingAid : public HardLanding {
protected:
    // The car standing on the ground, turned to `yaw`, on a road piece turned to `road`.
    void stand(float yaw, float road = 0) {
        load(0.6f);
        app.scene().find("Ground")->transform().setEulerAngles({0, road, 0});
        car->transform().setEulerAngles({0, yaw, 0});
        app.stepSeconds(0.5, 0.02);
    }
    [[nodiscard]] float yaw() const {
        const float y = car->transform().eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(HeadingAid, PullsTheHeadingToTheRoadsWhileAllFourWheelsAreOnTheTrack) {
    stand(30);
    EXPECT_LT(yaw(), 30 * 0.98f * 0.98f) << "about 2% of the way a step";
    EXPECT_GT(yaw(), 0);
    app.stepSeconds(4, 0.02);
    EXPECT_NEAR(yaw(), 0, 0.5);

    stand(100, 90);
    app.stepSeconds(4, 0.02);
    EXPECT_NEAR(yaw(), 90, 0.5) << "a road turned to 90 pulls to 90";
    stand(-100, 90);
    app.stepSeconds(4, 0.02);
    EXPECT_NEAR(yaw(), -90, 0.5) << "a car the other way along it is not turned round";
}

TEST_F(HeadingAid, StopsWhenAWheelLeavesTheTrackOrTheCarIsDead) {
    stand(30);
    player->isDead = true;
    const float dead = yaw();
    app.stepSeconds(1, 0.02);
    EXPECT_NEAR(yaw(), dead, 0.05);
    player->isDead = false;
    app.scene().find("Ground")->setLayer(0);  // the track is no longer "DriveableArea"
    app.step(2, 0.02);
    EXPECT_FALSE(player->FLWheelHitting);
    const float off = yaw();
    app.stepSeconds(1, 0.02);
    EXPECT_NEAR(yaw(), off, 0.05);
}

}  // namespace
