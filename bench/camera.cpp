// Cost of the cameras in a frame: a brain choosing among a level's five virtual cameras (all
// following and shaking) in a scene of N other components, and a chase camera.
#include <benchmark/benchmark.h>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/driving/chase_camera.hpp"
#include "support/test_app.hpp"

namespace {

class Idle : public platform::Component {};

void buildLevelCameras(platform::Scene& s, int others) {
    for (int i = 0; i < others; ++i) s.create("Prop").addComponent<Idle>();
    auto& car = s.create("Car");
    auto& main = s.create("CameraMain");
    main.setTag("MainCamera");
    main.addComponent<platform::Camera>();
    main.addComponent<platform::CameraBrain>();
    for (int i = 0; i < 5; ++i) {
        auto& vcam = s.create("VirtualCamera").addComponent<platform::VirtualCamera>();
        vcam.follow = &car.transform();
        vcam.lookAt = &car.transform();
        vcam.noiseRotation = platform::Vec3(1, 1, 0.5f);
        vcam.priority = 10 + i;
    }
    s.create("VehicleCamera").addComponent<platform::ChaseCamera>().target = &car.transform();
}

void cameraFrame(benchmark::State& state) {
    skytest::TestApp app;
    const int others = int(state.range(0));
    app.loadBuilt([others](platform::Scene& s) { buildLevelCameras(s, others); });
    for (auto _ : state) app.step();
    state.SetLabel(std::to_string(others) + " other components");
}
BENCHMARK(cameraFrame)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The same scenes without the cameras, to read the cameras' share off the difference.
void baselineFrame(benchmark::State& state) {
    skytest::TestApp app;
    const int others = int(state.range(0));
    app.loadBuilt([others](platform::Scene& s) {
        for (int i = 0; i < others; ++i) s.create("Prop").addComponent<Idle>();
    });
    for (auto _ : state) app.step();
}
BENCHMARK(baselineFrame)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
