// Cost of one 0.02 s physics step in a level-sized scene: a car driving in circles through 300
// static colliders (boxes, ramps, a triangle-mesh mound) and 50 dynamic boxes. "Busy" times the
// first three seconds of each run, while the boxes fall, pile up and get shoved about; "settled"
// times the scene once the boxes have come to rest and only the car moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/game_object.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "support/vehicle_scene.hpp"

namespace {

using namespace platform;

constexpr double kStep = 0.02;  // one fixed step per frame

std::unique_ptr<skytest::TestApp> buildScene() {
    auto app = std::make_unique<skytest::TestApp>();
    Scene& s = app->scene();
    skytest::addGround(s, 0, 400, layerFromName("DriveableArea"));
    // 299 static boxes: posts, walls and ramps on a grid, plus one mesh mound.
    for (int i = 0; i < 299; ++i) {
        const float x = float(i % 20) * 9 - 85, z = float(i / 20) * 9 - 65;
        GameObject& b = skytest::addBox(s, "Prop", {x, 0.5f, z}, {1.0f + float(i % 3), 1.0f + float(i % 4), 1.0f});
        if (i % 5 == 0) b.transform().setRotation(quatFromEuler({-12, float(i * 37 % 360), 0}));
    }
    GameObject& mound = s.create("Mound");
    mound.transform().setPosition({30, 0, 30});
    mound.addComponent<MeshCollider>().setMesh({{-6, 0, -6}, {6, 0, -6}, {6, 0, 6}, {-6, 0, 6}, {0, 2, 0}},
                                               {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0});
    // 50 boxes dropped in five stacks in the car's path.
    for (int i = 0; i < 50; ++i)
        skytest::addBox(s, "Crate", {float(i % 5) * 1.5f - 3, 1 + float(i / 5) * 1.1f, 14}, {1, 1, 1}, 20);
    GameObject& car = skytest::addCar(s, {0, 0.7f, 0});
    auto& vc = *car.getComponent<VehicleController>();
    vc.throttleInput = 0.6f;
    vc.steerInput = 0.25f;
    return app;
}

void physicsStepBusy(benchmark::State& state) {
    std::unique_ptr<skytest::TestApp> app;
    int stepsLeft = 0;
    for (auto _ : state) {
        if (stepsLeft == 0) {
            state.PauseTiming();
            app.reset();
            app = buildScene();
            stepsLeft = 150;
            state.ResumeTiming();
        }
        app->step(1, kStep);
        --stepsLeft;
    }
}
BENCHMARK(physicsStepBusy)->Unit(benchmark::kMicrosecond);

void physicsStepSettled(benchmark::State& state) {
    auto app = buildScene();
    app->step(400, kStep);
    for (auto _ : state) app->step(1, kStep);
}
BENCHMARK(physicsStepSettled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
