// Frame time of the renderer: 1,000 meshes (props of every primitive and car parts, a quarter
// of them casting into the shadow box) with a sun, eight street lights, fog and the day sky,
// at 1280 x 720 on the offscreen driver (Mesa's software GL here), with 4x multisampling (the
// default) and without. Reports the median and the 99th percentile of the frame times next to
// the mean. Mesa spreads the drawing over threads: LP_NUM_THREADS=0 measures it on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene_sky.hpp"
#include "support/offscreen_config.hpp"
#include "support/test_app.hpp"

namespace {

void buildThousandMeshes(platform::Scene& s) {
    auto& camera = s.create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 14, -30});
    camera.transform().lookAt({0, 0, 40});
    s.create("Sky").addComponent<platform::SceneSky>();
    auto& sun = s.create("Sun");
    sun.addComponent<platform::Light>().kind = platform::LightType::Sun;
    sun.transform().setEulerAngles({50, -30, 0});
    for (int i = 0; i < 8; ++i) {
        auto& lamp = s.create("StreetLight");
        lamp.addComponent<platform::Light>().range = 14;
        lamp.transform().setPosition({i % 2 ? 8.0f : -8.0f, 5, float(i) * 12});
    }
    static const char* meshes[] = {"box", "wedge", "cylinder", "sphere", "cone", "capsule", "quarter_pipe",
                                   "car0_body", "car1_body", "car_wheel"};
    static const char* materials[] = {"asphalt", "ramp", "red", "blue", "grass", "checker", "car_paint", "metal"};
    for (int i = 0; i < 999; ++i) {
        auto& g = s.create("Prop");
        auto& r = g.addComponent<platform::MeshRenderer>();
        r.mesh = {meshes[i % 10]};
        r.material = {materials[i % 8]};
        const int x = i % 37 - 18, z = i / 37;
        g.transform().setPosition({float(x) * 3.0f, 0.6f, float(z) * 3.5f});
        g.transform().setEulerAngles({0, float(i * 37 % 360), 0});
    }
    auto& ground = s.create("Ground").addComponent<platform::MeshRenderer>();
    ground.mesh = {"box"};
    ground.material = {"grass"};
    ground.transform().setLocalScale({400, 1, 400});
    ground.transform().setPosition({0, -0.5f, 0});
}

void renderFrame(benchmark::State& state) {
    skytest::TestApp app(skytest::offscreenConfig(1280, 720));
    auto* renderer = app.engine().module<platform::Renderer>();
    if (!renderer->hasWindow()) {
        state.SkipWithError(("no window: " + renderer->windowError()).c_str());
        return;
    }
    renderer->setMultisampling(int(state.range(0)));
    app.loadBuilt(buildThousandMeshes);
    app.step(5);  // uploads and first frames out of the way
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["draw_calls"] = renderer->drawCalls();
}
BENCHMARK(renderFrame)->ArgName("msaa")->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
