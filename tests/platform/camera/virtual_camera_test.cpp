// A virtual camera's placement (follow, aim, damping) and its noise, seen through the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_scene.hpp"
#include "platform/camera/camera_math.hpp"
#include "platform/core/engine.hpp"
#include "support/test_app.hpp"

namespace {

using platform::Vec3;
using platform::VirtualCamera;

// A virtual camera is judged by where the main camera ends up, since the brain copies its pose
// there each frame. The placement tests load a car with a chase camera, move the car, step, and
// compare with a position worked out by hand from the offset and heading. The noise tests use a
// camera without targets, so any departure from the rest pose is noise alone.
constexpr float kEps = 1e-3f;

class VirtualCameraTest : public ::testing::Test {
protected:
    skytest::TestApp app;
    skytest::MainCameraRig rig;
    VirtualCamera* vcam = nullptr;
    platform::Transform* car = nullptr;

    // A car at the origin facing +X, and a virtual camera that follows and watches it.
    void loadChase(float damping, float aimDamping) {
        app.loadBuilt([&](platform::Scene& s) {
            rig = skytest::MainCameraRig::add(s);
            car = &s.create("Car").transform();
            // A yaw of 90 degrees turns the forward axis from +Z to +X, which makes an offset
            // applied in the car's heading differ from one applied in world axes.
            car->setEulerAngles(Vec3(0, 90, 0));
            // The starting point is far from the chase position, so a camera that eased in instead
            // of jumping would be plainly out of place on the first frame.
            vcam = &skytest::addFixedCamera(s, "CarVirtualCamera", Vec3(50, 50, 50));
            vcam->follow = car;
            vcam->lookAt = car;
            vcam->followOffset = Vec3(0, 2, -6);
            vcam->damping = damping;
            vcam->aimDamping = aimDamping;
        });
    }
};

TEST_F(VirtualCameraTest, StartsAtItsPlaceBehindTheTargetsHeadingAndLooksAtIt) {
    loadChase(0.5f, 0.5f);
    // Facing +X, "behind" is -X: the camera jumps there on its first frame, damping or not.
    EXPECT_NEAR(glm::distance(rig.position(), Vec3(-6, 2, 0)), 0, kEps);
    // Two unit vectors have a dot product of 1 only when they point the same way, so this checks
    // the aim without comparing angles.
    const Vec3 toCar = glm::normalize(car->position() - rig.position());
    EXPECT_NEAR(glm::dot(rig.object->transform().forward(), toCar), 1, kEps);
    EXPECT_NEAR(glm::distance(vcam->transform().position(), rig.position()), 0, kEps)
        << "the damped placement is kept on the virtual camera's own object";
}

TEST_F(VirtualCameraTest, DampingLagsBehindAMoveAndClosesItInTheDampingTime) {
    loadChase(0.5f, 0.2f);
    car->setPosition(Vec3(10, 0, 0));
    app.step();
    // The new goal is the car at (10, 0, 0) plus the turned offset (-6, 2, 0). The camera still
    // stood at (-6, 2, 0), so the gap began at 10 m.
    const float gap = glm::distance(rig.position(), Vec3(4, 2, 0));
    EXPECT_GT(gap, 5) << "one frame closes only a part of a 10 m move";
    EXPECT_LT(gap, 9.9f);
    app.stepSeconds(0.5);
    // One percent of the 10 m gap is 0.1 m.
    EXPECT_LT(glm::distance(rig.position(), Vec3(4, 2, 0)), 0.1f + kEps) << "99% closed after the damping time";
}

TEST_F(VirtualCameraTest, WithoutDampingItSticksToTheTarget) {
    loadChase(0, 0);
    car->setPosition(Vec3(0, 0, 30));
    car->setEulerAngles(Vec3(0, 180, 0));  // now facing -Z, so behind is +Z
    app.step();
    // Facing -Z, the offset (0, 2, -6) turns into (0, 2, 6); added to the car at z = 30 it gives z
    // = 36.
    EXPECT_NEAR(glm::distance(rig.position(), Vec3(0, 2, 36)), 0, kEps);
}

TEST_F(VirtualCameraTest, WorldOffsetIgnoresTheTargetsHeading) {
    loadChase(0, 0);
    vcam->offsetSpace = VirtualCamera::OffsetSpace::World;
    app.step();
    // The car is at the origin, so the result is the raw offset. Had the heading still counted, it
    // would be (-6, 2, 0) as in the first test.
    EXPECT_NEAR(glm::distance(rig.position(), Vec3(0, 2, -6)), 0, kEps);
}

// Noise on a fixed camera: how far the view strays from its rest pose over three seconds.
struct Shake {
    float position = 0;  // metres
    float angle = 0;     // degrees
};

Shake measureShake(float amplitudeGain, float frequencyGain) {
    // Each call builds its own app and scene, so runs with different gains start from the same
    // state and can be compared.
    skytest::TestApp app;
    skytest::MainCameraRig rig;
    app.loadBuilt([&](platform::Scene& s) {
        rig = skytest::MainCameraRig::add(s);
        auto& vcam = skytest::addFixedCamera(s, "Shaky", Vec3(0, 5, 0));
        vcam.noisePosition = Vec3(0.1f, 0.1f, 0.05f);
        vcam.noiseRotation = Vec3(1, 1, 0.5f);
        vcam.noiseFrequency = 2;
        vcam.amplitudeGain = amplitudeGain;
        vcam.frequencyGain = frequencyGain;
    });
    Shake most;
    for (int i = 0; i < 180; ++i) {
        app.step();
        // The largest distance and the largest angle are kept separately and may come from
        // different frames.
        most.position = std::max(most.position, glm::distance(rig.position(), Vec3(0, 5, 0)));
        // The quaternion takes w first, so this is the identity, the rest rotation of a camera
        // that was never turned.
        most.angle = std::max(most.angle, platform::angleBetween(rig.rotation(), platform::Quat(1, 0, 0, 0)));
    }
    return most;
}

TEST(VirtualCameraNoise, GainsZeroAreStillAndHigherGainsShakeHarder) {
    const Shake still = measureShake(0, 0);
    // Exact equality is meant: with zero gain no offset at all may reach the camera, not merely a
    // small one.
    EXPECT_EQ(still.position, 0);
    EXPECT_EQ(still.angle, 0);

    const Shake rest = measureShake(1, 1);
    const Shake hard = measureShake(2, 2);
    EXPECT_GT(rest.angle, 0.1f);
    // Doubling the amplitude gain should about double the peak. The factor is 1.5 because the
    // doubled frequency gain makes the two runs pass through different stretches of the noise.
    EXPECT_GT(hard.angle, 1.5f * rest.angle) << "the amplitude gain scales the shake";
    EXPECT_GT(hard.position, 1.5f * rest.position);
    // Peaks of 1, 1 and 0.5 degrees on the three axes combine to about 1.5, so about 3 at a gain
    // of 2, which is inside the limit of 4.
    EXPECT_LT(hard.angle, 2 * 2.0f) << "never beyond the profile's peak times the gain";
}

TEST(VirtualCameraNoise, FrequencyGainZeroFreezesTheWobble) {
    skytest::TestApp app;
    skytest::MainCameraRig rig;
    VirtualCamera* vcam = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        rig = skytest::MainCameraRig::add(s);
        vcam = &skytest::addFixedCamera(s, "Shaky", Vec3(0, 5, 0));
        vcam->noiseRotation = Vec3(2, 2, 1);
    });
    app.step(20);
    vcam->frequencyGain = 0;
    // One frame runs with the gain at zero before the pose is read, so both poses compared come
    // from the frozen noise.
    app.step();
    const platform::Quat held = rig.rotation();
    app.step(30);
    // Zero frequency gain holds the noise at its current value; it does not return the camera to
    // rest, which is why the comparison is with the held pose and not the identity.
    EXPECT_NEAR(platform::angleBetween(rig.rotation(), held), 0, 1e-3f);
}

}  // namespace
