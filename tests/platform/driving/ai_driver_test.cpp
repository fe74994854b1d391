// The AI driver: a lap of waypoints, a chase of a target (also one found by its tag, and only
// within a distance), and backing out of a dead end.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/game_object.hpp"
#include "platform/driving/ai_driver.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own app and an
// empty stretch of ground on the DriveableArea layer.
class AIDriverTest : public ::testing::Test {
protected:
    skytest::TestApp app;
    void SetUp() override { skytest::addGround(app.scene(), 0, 600, layerFromName("DriveableArea")); }

    // Every marker has the same name, which does no harm because the driver is handed the
    // transforms themselves.
    Transform& marker(Vec3 at) {
        GameObject& m = app.scene().create("Waypoint");
        m.transform().setPosition(at);
        return m.transform();
    }
};

}  // namespace

TEST_F(AIDriverTest, DrivesALapOfWaypointsInOrderAndGoesRoundAgain) {
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& ai = car.addComponent<AIDriver>();
    // The markers form a square with 60 m sides, and the last one lies where the car starts, so a
    // full lap ends at the origin.
    for (Vec3 at : {Vec3(0, 0, 60), Vec3(60, 0, 60), Vec3(60, 0, 0), Vec3(0, 0, 0)}) ai.waypoints.emplace_back(&marker(at));
    ai.waypointRadius = 8;
    std::vector<int> order;
    // At most 50 * 60 = 3000 steps of 0.02 s, or 60 s of driving. Running out of time leaves the
    // list short, and the comparison below then fails.
    for (int i = 0; i < 50 * 60 && order.size() < 6; ++i) {
        app.step(1, 0.02);
        // An index is stored only when it differs from the last one, so the list shows the order
        // of waypoints and not the time spent on each. Six entries are enough to see the wrap from
        // 3 back to 0.
        if (order.empty() || order.back() != ai.currentWaypoint()) order.push_back(ai.currentWaypoint());
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // An up.y of 0.9 is a lean of about 26 degrees, so a car that rolled over on the way fails
    // here.
    EXPECT_NEAR(car.transform().up().y, 1, 0.1f);
}

TEST_F(AIDriverTest, ChasesATargetUntilItRamsIt) {
    GameObject& victim = skytest::addCar(app.scene(), {40, 0.7f, 30});
    GameObject& hunter = skytest::addCar(app.scene(), {0, 0.7f, 0});
    // reset with an argument points the reference at the victim.
    hunter.addComponent<AIDriver>().target.reset(&victim.transform());
    // The log sits on the victim, so the hit is seen from the side of the car that was rammed.
    auto& log = victim.addComponent<skytest::CallbackLog>();
    ASSERT_TRUE(app.stepUntil([&] { return log.count("hit Car") > 0; }, 20, 0.02));
    // The victim has no AIDriver and gets no throttle here, so its speed has to come from the
    // impact.
    EXPECT_GT(glm::length(victim.getComponent<VehicleController>()->body()->velocity()), 0.5f);  // shoved
}

TEST_F(AIDriverTest, FindsItsTargetByTagAndChasesItOnlyWhenNear) {
    GameObject& hunter = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& ai = hunter.addComponent<AIDriver>();
    // Only the tag is set and target stays empty. The tagged object is created afterwards, so the
    // lookup has to succeed later, while the scene runs.
    ai.targetTag = "Player";
    ai.chaseDistance = 60;
    GameObject& player = skytest::addBox(app.scene(), "Player", {0, 1, 100}, {2, 1, 4});
    player.setTag("Player");
    app.stepSeconds(3, 0.02);
    EXPECT_EQ(ai.target.get(), &player.transform()) << "found by its tag";
    EXPECT_LT(glm::length(hunter.getComponent<Rigidbody>()->velocity()), 1) << "100 m off: it waits";

    // Now about 50 m away, inside the chase distance of 60. Getting past z = 15 in 3 s takes an
    // average of 5 m/s.
    player.transform().setPosition({0, 1, 50});
    app.stepSeconds(3, 0.02);
    EXPECT_GT(hunter.transform().position().z, 15) << "within 60 m it goes for it";
}

TEST_F(AIDriverTest, BacksOutWhenPushingAgainstAWall) {
    skytest::addBox(app.scene(), "Wall", {0, 1, 4}, {20, 2, 1});
    GameObject& car = skytest::addCar(app.scene(), {0, 0.7f, 0});
    auto& ai = car.addComponent<AIDriver>();
    ai.waypoints.emplace_back(&marker({0, 0, 60}));  // straight through the wall
    auto& vc = *car.getComponent<VehicleController>();
    ASSERT_TRUE(app.stepUntil([&] { return ai.isReversing(); }, 5, 0.02));
    // Reversing is reported before the car has gained any backward speed, so it gets 30 * 0.02 =
    // 0.6 s to build some up.
    app.step(30, 0.02);
    EXPECT_LT(vc.forwardSpeed(), -0.5f);
    // The reversing phase has to end first; the forward speed checked next then belongs to a new
    // attempt.
    ASSERT_TRUE(app.stepUntil([&] { return !ai.isReversing(); }, 3, 0.02));
    EXPECT_TRUE(app.stepUntil([&] { return vc.forwardSpeed() > 0.5f; }, 3, 0.02));  // and tries again
}
