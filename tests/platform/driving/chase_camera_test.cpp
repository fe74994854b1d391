// The vehicle's chase camera: trailing a moving target, its cinematic mode, and being switched
// off and on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_math.hpp"
#include "platform/core/engine.hpp"
#include "platform/driving/chase_camera.hpp"
#include "support/test_app.hpp"

namespace {

using platform::ChaseCamera;
using platform::Vec3;

// A car driving along +Z at a steady speed, moved each frame before the cameras run.
class Driver : public platform::Component {
public:
    // In the car's own space: update() turns it by the car's rotation, so +Z stays "ahead"
    // whatever the heading.
    Vec3 velocity{0, 0, 20};
    float turnRate = 0;  // degrees per second
    void update() override {
        const float dt = platform::time().deltaTime;
        // The turn comes before the move, so each frame travels along the new heading. With a
        // turnRate of 90 and a frame of 0.02 s, the car turns 1.8 degrees and then moves 0.4 m.
        transform().rotate(Vec3(0, turnRate * dt, 0));
        transform().setPosition(transform().position() + transform().rotation() * velocity * dt);
    }
};

// Builds a scene with a self-driving car and a camera that targets it. The pointers are filled in
// while the scene is built and only borrow objects that belong to it.
class ChaseCameraTest : public ::testing::Test {
protected:
    skytest::TestApp app;
    platform::Transform* car = nullptr;
    Driver* driver = nullptr;
    ChaseCamera* chase = nullptr;
    platform::Camera* lens = nullptr;

    void SetUp() override {
        app.loadBuilt([&](platform::Scene& s) {
            auto& carObject = s.create("Car");
            car = &carObject.transform();
            driver = &carObject.addComponent<Driver>();
            auto& camObject = s.create("VehicleCamera");
            chase = &camObject.addComponent<ChaseCamera>();
            chase->target = car;
            lens = &camObject.addComponent<platform::Camera>();
        });
    }
    // Returned by value, so a stored result keeps the old place while the scene steps on; the
    // tests compare such snapshots.
    [[nodiscard]] Vec3 cameraPosition() const { return chase->transform().position(); }
    // Where the camera stands seen from the car: behind is negative z, above positive y.
    [[nodiscard]] Vec3 inCarSpace() const { return car->inverseTransformPoint(cameraPosition()); }
    // Degrees between the camera's forward direction and the line to a point lookAtHeight above
    // the car's position.
    [[nodiscard]] float aimError() const {
        const Vec3 aim = glm::normalize(car->position() + Vec3(0, chase->lookAtHeight, 0) - cameraPosition());
        // Rounding can lift the dot product of two unit vectors just above 1, where acos gives
        // NaN, hence the cap.
        return std::acos(std::min(1.0f, glm::dot(aim, chase->transform().forward()))) * platform::kRadToDeg;
    }
};

TEST_F(ChaseCameraTest, TrailsAMovingTargetFromBehindAndAbove) {
    app.stepSeconds(3);
    const Vec3 local = inCarSpace();
    EXPECT_LT(local.z, -chase->distance) << "behind the car, a little further while it speeds on";
    // Together with the line above, this allows a lag of up to 8 m beyond the set distance.
    EXPECT_GT(local.z, -chase->distance - 8);
    EXPECT_NEAR(local.x, 0, 0.01f);
    EXPECT_NEAR(local.y, chase->height, 0.5f);
    EXPECT_LT(aimError(), 0.5f) << "always looking at the car";
    // The car covers about 60 m in 3 s at 20 m/s, which leaves up to 20 m for the trailing
    // distance.
    EXPECT_GT(cameraPosition().z, 40) << "it came along";
}

TEST_F(ChaseCameraTest, SwingsRoundBehindATurningTarget) {
    driver->turnRate = 90;
    app.stepSeconds(1);  // a quarter turn, now heading +X
    // Driving straight again gives the camera 3 s to settle before its place is checked.
    driver->turnRate = 0;
    app.stepSeconds(3);
    EXPECT_NEAR(inCarSpace().x, 0, 0.2f);
    EXPECT_LT(inCarSpace().z, -chase->distance + 0.1f);
}

TEST_F(ChaseCameraTest, CinematicModeCirclesLowerAndWiderAroundAStandingTarget) {
    // With the car at rest, car space stands still too, so any change in inCarSpace() is the
    // camera's own movement.
    driver->velocity = Vec3(0, 0, 0);
    app.stepSeconds(1);
    // The settled normal view is the reference for the glide, the lower orbit and the return at
    // the end.
    const Vec3 normal = inCarSpace();
    const float normalFov = lens->fieldOfView;

    chase->mode = ChaseCamera::Mode::Cinematic;
    app.step();
    EXPECT_LT(glm::distance(inCarSpace(), normal), 1) << "the change of mode glides, it does not cut";
    app.stepSeconds(3);
    const Vec3 orbit = inCarSpace();
    EXPECT_NEAR(orbit.y, chase->cinematicHeight, 0.05f);
    EXPECT_LT(orbit.y, normal.y);
    EXPECT_GT(lens->fieldOfView, normalFov + 10);
    // The negated offsets point from the camera to the car, so this is the change in viewing
    // direction. Headings wrap: from 350 to 10 the raw difference is -340, a real turn of 20
    // degrees, which is why deltaAngle follows. The check only works while 3 * cinematicOrbitSpeed
    // stays below 180.
    const float swept = platform::headingOf(-orbit) - platform::headingOf(-normal);
    EXPECT_NEAR(std::abs(platform::deltaAngle(0, swept)), 3 * chase->cinematicOrbitSpeed, 10)
        << "it keeps circling at its orbit speed";
    // Measured in the ground plane; the height has its own check above.
    const float radius = std::hypot(orbit.x, orbit.z);
    EXPECT_NEAR(radius, chase->cinematicDistance, 0.3f);
    EXPECT_LT(aimError(), 0.5f);

    chase->mode = ChaseCamera::Mode::Normal;
    app.stepSeconds(4);
    EXPECT_NEAR(glm::distance(inCarSpace(), normal), 0, 0.05f) << "back behind the car";
}

TEST_F(ChaseCameraTest, SwitchedOffAndOnItIsBackBehindTheTargetAtOnce) {
    app.stepSeconds(1);
    // Only the camera object is switched off, so the car's Driver keeps moving it.
    chase->gameObject().setActive(false);
    app.stepSeconds(4);  // the car drives on 80 m while the camera is off
    const Vec3 left = cameraPosition();
    chase->gameObject().setActive(true);
    // A single frame: a camera that glided from its old place would still be far behind the car.
    app.step();
    EXPECT_GT(glm::distance(cameraPosition(), left), 70);
    EXPECT_NEAR(inCarSpace().z, -chase->distance, 0.1f);
    EXPECT_NEAR(inCarSpace().y, chase->height, 0.1f);
}

TEST_F(ChaseCameraTest, WithoutATargetItStaysPut) {
    chase->transform().setPosition(Vec3(3, 4, 5));
    chase->target.reset();
    // The position is compared exactly, so even a slight drift over these five frames would fail.
    app.step(5);
    EXPECT_EQ(cameraPosition(), Vec3(3, 4, 5));
}

}  // namespace
