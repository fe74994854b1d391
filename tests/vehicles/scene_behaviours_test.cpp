// The small scene and camera behaviours: the menu camera's orbit, street lights near the camera,
// spinning props, a spectator's mood and objects that remove themselves.
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/driving/shoulder_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/render/light.hpp"
#include "support/input_driver.hpp"
#include "support/test_app.hpp"
#include "vehicles/cam_light.hpp"
#include "vehicles/cam_reposition.hpp"
#include "vehicles/camera_rotate.hpp"
#include "vehicles/crowd_state.hpp"
#include "vehicles/destruction.hpp"
#include "vehicles/planet_rotate.hpp"

namespace {

using platform::Vec3;
using game::CameraRotate;

// Maps a yaw read as 0 to 360 onto -180 up to but not including 180, so 330 becomes -30 and can be
// compared with the orbit's signed angles. Exactly 180 becomes -180.
float signedYaw(const platform::Transform& t) {
    const float y = t.eulerAngles().y;
    return y >= 180 ? y - 360 : y;
}

TEST(CameraRotate, ClampAngleBringsAnglesWithinOneTurnThenWithinTheLimits) {
    struct Case {
        float angle, expected;
    };
    // The turn is taken off before the limits apply: -430 + 360 = -70, which is within them,
    // whereas clamping first would give -80. 95 is already within one turn and is cut to 80.
    for (const Case& c : {Case{95, 80}, Case{-430, -70}, Case{-95, -80}, Case{430, 70}, Case{30, 30}})
        EXPECT_FLOAT_EQ(CameraRotate::ClampAngle(c.angle, -80, 80), c.expected) << c.angle;
}

// A camera looking at a target 6 m ahead, yawed to -30 degrees and pitched down 12.
class Orbit : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([this](platform::Scene& s) {
            target = &s.create("Target");
            camera = &s.create("Camera");
            camera->transform().setEulerAngles({12, -30, 0});
            // The rotation has to be set first, because forward is read from it. Backing off 6 m
            // along it puts the target, at the origin, straight ahead at exactly averageDistance,
            // so the orbit has no distance to make up.
            camera->transform().setPosition(-camera->transform().forward() * 6.0f);
            orbit = &camera->addComponent<CameraRotate>();
            orbit->targetObject.reset(&target->transform());
            orbit->averageDistance = 6;
        });
    }
    skytest::TestApp app;
    platform::GameObject* target = nullptr;
    platform::GameObject* camera = nullptr;
    CameraRotate* orbit = nullptr;
};

TEST_F(Orbit, StartsFromTheCamerasSignedAnglesWithoutAJump) {
    // No frame has run yet, so the angles must have been taken when the component started. xDeg is
    // the yaw and yDeg the pitch; an unsigned reading would give 330 here.
    EXPECT_NEAR(orbit->xDeg, -30, 1e-3f);
    EXPECT_NEAR(orbit->yDeg, 12, 1e-3f);
    const Vec3 before = camera->transform().position();
    app.step();
    EXPECT_LT(glm::distance(camera->transform().position(), before), 1e-3f);
    EXPECT_NEAR(signedYaw(camera->transform()), -30, 0.01f);

    // Re-enabled later, it goes on from the pose the camera has then.
    orbit->setEnabled(false);
    // The camera is turned while the orbit is off and no frame is stepped afterwards, so enabling
    // alone has to read the new pose. Angles kept from before would swing the camera back.
    camera->transform().setEulerAngles({20, 45, 0});
    orbit->setEnabled(true);
    EXPECT_NEAR(orbit->xDeg, 45, 1e-3f);
    EXPECT_NEAR(orbit->yDeg, 20, 1e-3f);
}

TEST_F(Orbit, TheIdleTurnIgnoresDragsAndStartsAfterTheIdleTime) {
    orbit->rotateOnOff = 1;
    skytest::dragMouse(app, {600, 300}, {900, 300}, 10);
    EXPECT_NEAR(orbit->xDeg, -30, 1e-3f) << "no drag orbit unless canRotateArea";
    // The two waits bracket the start of the idle turn: nothing by 0.5 s after the drag, some yaw
    // by 3.5 s. The exact delay is not fixed by this test.
    app.stepSeconds(0.5);
    EXPECT_NEAR(orbit->xDeg, -30, 1e-3f);
    app.stepSeconds(3);
    EXPECT_GT(orbit->xDeg, -30);
}

TEST_F(Orbit, TheIdleTurnIsTheSameAtAnyFrameRate) {
    const auto yawAfter = [](double dt) {
        // This app hides the fixture's, so each frame rate starts from a fresh scene and no yaw
        // carries over. The orbit has no targetObject here and must still turn.
        skytest::TestApp app;
        CameraRotate* orbit = nullptr;
        app.loadBuilt([&](platform::Scene& s) {
            platform::GameObject& camera = s.create("Camera");
            camera.transform().setPosition({0, 0, -6});
            orbit = &camera.addComponent<CameraRotate>();
            orbit->averageDistance = 6;
        });
        app.stepSeconds(8, dt);
        return orbit->xDeg;
    };
    const float at30 = yawAfter(1.0 / 30), at120 = yawAfter(1.0 / 120);
    // Without this check two cameras that never turned would compare as equal. The 8 s take 240
    // frames at one rate and 960 at the other, so a fixed turn per frame would come out four times
    // larger, far outside the 5 percent allowed.
    EXPECT_GT(at30, 1.0f);
    EXPECT_NEAR(at30, at120, 0.05f * at30);
}

TEST_F(Orbit, AFixedZoomSettlesWhateverTheWheelSays) {
    orbit->SetCameraZoom(8);
    // The wheel alternates between -3 and 3, one event a frame, while the zoom is on its way to 8.
    // The real distance is checked below as well as the field, since the camera has to arrive
    // there too.
    for (int i = 0; i < 20; ++i) skytest::stepWith(app, {platform::InputEvent::scroll(i % 2 ? 3.0f : -3.0f)});
    app.stepSeconds(3);
    EXPECT_NEAR(orbit->currentDistance, 8, 0.01f);
    EXPECT_NEAR(glm::distance(camera->transform().position(), target->transform().position()), 8, 0.01f);
}

TEST_F(Orbit, ADragOrbitsAndThePitchStaysWithinItsLimits) {
    orbit->canRotateArea = true;
    skytest::dragMouse(app, {600, 300}, {700, 300}, 10);
    EXPECT_GT(orbit->xDeg, -30) << "a drag to the right turns the camera";
    // Both limits are checked after this 800 pixel drag, so the test does not depend on which way
    // a downward drag tilts the camera.
    skytest::dragMouse(app, {600, 100}, {600, 900}, 20);
    EXPECT_GE(orbit->yDeg, float(orbit->yMinLimit));
    EXPECT_LE(orbit->yDeg, float(orbit->yMaxLimit));
    EXPECT_EQ(orbit->idleSmooth, 0);
}

TEST(CamLight, StreetLightsWithinReachShineTheOthersAreLeftAlone) {
    skytest::TestApp app;
    platform::Light *near = nullptr, *far = nullptr, *other = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        const auto lamp = [&](const char* name, Vec3 at, const char* layer) {
            platform::GameObject& o = s.create(name);
            o.transform().setPosition(at);
            o.setLayer(platform::layerFromName(layer));
            return &o.addComponent<platform::Light>();
        };
        // The camera stands at the origin, so 250 m is still within reach and 250.1 m is not. The
        // lamp at 900 m is on another layer and has to stay lit; without the layer check it would
        // go dark like Far.
        near = lamp("Near", {250, 0, 0}, "StreetLight");
        far = lamp("Far", {0, 0, 250.1f}, "StreetLight");
        other = lamp("Other", {0, 0, 900}, "Default");
        s.create("Camera").addComponent<game::CamLight>();
    });
    app.step();
    EXPECT_TRUE(near->enabled());
    EXPECT_FALSE(far->enabled());
    EXPECT_TRUE(other->enabled());
}

TEST(SceneProps, APlanetSpinsByItsFactorsTimesSpeedPerSecond) {
    skytest::TestApp app;
    platform::GameObject* sign = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        sign = &s.create("Sign");
        auto& spin = sign->addComponent<game::planetRotate>();
        // 300 * 0.1 = 30 degrees a second, taken as 100 steps of 0.3 degrees. The tolerance of 1
        // degree leaves room for about three frames more or less.
        spin.rotateFactorY = 300;
        spin.speed = 0.1f;
    });
    app.stepSeconds(1, 0.01);
    EXPECT_NEAR(signedYaw(sign->transform()), 30, 1);
}

TEST(SceneProps, ASpectatorTellsItsAnimatorItsMood) {
    skytest::TestApp app;
    platform::Animator* animator = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        platform::GameObject& fan = s.create("Fan");
        animator = &fan.addComponent<platform::Animator>();
        auto& mood = fan.addComponent<game::CrowdState>();
        mood.Clap = true;
        mood.ID = 2;
        // The animator's parameter names are what has to match: the field Celeberate sets
        // "Celebrate", and ID arrives as the float "animID".
        mood.Celeberate = true;
    });
    app.step();
    EXPECT_TRUE(animator->getBool("Clap"));
    EXPECT_EQ(animator->getFloat("animID"), 2);
    EXPECT_TRUE(animator->getBool("Celebrate"));
}

TEST(SceneProps, DestructionRemovesItsObjectAfterItsTime) {
    skytest::TestApp app;
    // These references turn empty when their object is destroyed, so they can be tested
    // afterwards; a plain pointer would be left dangling.
    platform::Ref<platform::GameObject> now, later;
    app.loadBuilt([&](platform::Scene& s) {
        later.reset(&s.create("Later"));
        later->addComponent<game::Destruction>().DestroyTime = 1;
    });
    platform::GameObject& o = app.scene().create("Now");
    // The object is inactive while the component is added, so its countdown waits for
    // setActive(true) below. By then the reference is in place, and DestroyTime still has its
    // default.
    o.setActive(false);
    o.addComponent<game::Destruction>();
    now.reset(&o);
    o.setActive(true);
    app.step();
    EXPECT_FALSE(now) << "0 s: gone at the end of the frame it was enabled in";
    EXPECT_TRUE(later);
    app.stepSeconds(1.05);
    EXPECT_FALSE(later);
}

TEST(CamReposition, HoldsTheShoulderRigAtItsDefaultPlacement) {
    skytest::TestApp app;
    platform::ShoulderCamera* rig = nullptr;
    platform::GameObject* player = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        player = &s.create("Player");
        player->transform().setPosition({10, 0, 0});
        platform::GameObject& camera = s.create("Camera");
        camera.addComponent<platform::Camera>().fieldOfView = 60;
        rig = &camera.addComponent<platform::ShoulderCamera>();
        rig->target.reset(&player->transform());
        rig->defaultZoomFOV = 60;
        auto& keep = camera.addComponent<game::CamReposition>();
        keep.Ydefault = 2;
        keep.Zdefault = -4;
        keep.Sensitivity = 5;
        keep.smoothness = 12;
    });
    // Whatever changed the rig, the next frame puts it back.
    rig->shoulder = platform::ShoulderCamera::Shoulder::Right;
    // Each value set here differs from what is expected below, so a rig that was left alone would
    // fail.
    rig->zoomFieldOfView = 30;
    rig->camPositionOffsetRight = {1, 9, 9};
    // With two frames the order in which the two components update does not matter: by the second,
    // the rig places the camera from restored values.
    app.step(2);
    EXPECT_EQ(rig->shoulder, platform::ShoulderCamera::Shoulder::Left);
    EXPECT_EQ(rig->zoomFieldOfView, 60);
    // Only y and z are put back, to 2 and -4; the x of 1 is kept, so the sideways offset still
    // belongs to the rig.
    EXPECT_EQ(rig->camPositionOffsetRight, Vec3(1, 2, -4));
    EXPECT_EQ(rig->camPositionOffsetLeft.y, 2);
    // One Sensitivity sets both mouse axes, and smoothness becomes the rig's rotationSpeed.
    EXPECT_EQ(rig->mouseXSensitivity, 5);
    EXPECT_EQ(rig->mouseYSensitivity, 5);
    EXPECT_EQ(rig->rotationSpeed, 12);
    // Over the left shoulder, behind the player.
    const Vec3 at = rig->transform().position();
    // The player is at (10, 0, 0), so the offsets show directly as y = 2 and z = -4. The left
    // offset's x is not set here, so the test asks only that the camera is left of 10.
    EXPECT_NEAR(at.y, 2, 1e-4f);
    EXPECT_NEAR(at.z, -4, 1e-4f);
    EXPECT_LT(at.x, 10);
}

}  // namespace
