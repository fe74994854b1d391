// Reading a 5,000-object scene file through the real loader: JSON parse, objects, components,
// fields, references and prefab copies, into a staging scene. Target: 50 ms or less.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/scene_loader.hpp"
#include "support/scene_fixture.hpp"

namespace {

// A typical course piece: a few numbers, a name, a list and a reference to a neighbour.
class CoursePiece : public platform::Component {
public:
    float speed = 0;
    int points = 0;
    platform::Vec3 offset{0, 0, 0};
    std::string label;
    std::vector<int> steps;
    platform::Ref<platform::GameObject> next;
    static void describe(platform::Describe<CoursePiece>& d) {
        d.field("speed", &CoursePiece::speed)
            .field("points", &CoursePiece::points)
            .field("offset", &CoursePiece::offset)
            .field("label", &CoursePiece::label)
            .field("steps", &CoursePiece::steps)
            .field("next", &CoursePiece::next);
    }
};
SKYRAMP_COMPONENT(CoursePiece)

// `count` objects in all: pairs of a root and its child. Every tenth pair is a prefab instance
// (a coin and its model); the others carry a component that points at the next pair (a forward
// reference).
std::string courseScene(int count) {
    std::string s = "{ \"scene\": \"bench\", \"objects\": [\n";
    const int pairs = count / 2;
    for (int i = 0; i < pairs; ++i) {
        const std::string n = std::to_string(i);
        if (i) s += ",\n";
        if (i % 10 == 0) {
            s += R"(  { "prefab": "prefabs/coin.json", "id": "o)" + n + R"(", "position": [)" + n +
                 R"(, 1, 0], "overrides": { "Model": { "euler": [0, 45, 0] } } })";
            continue;
        }
        const std::string next = i + 1 < pairs ? "\"#o" + std::to_string(i + 1) + "\"" : "null";
        s += R"(  { "id": "o)" + n + R"(", "name": "Piece)" + n + R"(", "tag": "Props", "layer": "Default",
    "position": [)" + n + R"(, 0, 2.5], "euler": [0, 90, 0], "scale": [1, 1, 1],
    "components": [ { "type": "CoursePiece", "speed": 12.5, "points": 10, "offset": [0, 1, 0],
                      "label": "piece", "steps": [1, 2, 3], "next": )" + next + R"( } ],
    "children": [ { "name": "Model", "position": [0, 0.5, 0] } ] })";
    }
    return s + "\n] }\n";
}

void loadCourse(benchmark::State& state) {
    const int count = int(state.range(0));
    skytest::AssetFolder assets;
    assets.write("prefabs/coin.json", R"({ "name": "Coin", "tag": "Coin",
        "components": [ { "type": "CoursePiece", "points": 10 } ], "children": [ { "name": "Model" } ] })");
    assets.write("scenes/course.json", courseScene(count));
    for (auto _ : state) {
        platform::Scene staging(false);
        const std::string error = platform::SceneLoader(assets.path()).loadFile(staging, "scenes/course.json");
        if (!error.empty() || staging.objectCount() != size_t(count)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(staging.objectCount());
        state.PauseTiming();  // freeing the scene is not part of loading it
        { platform::Scene gone(false); gone.adoptAll(staging); }
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(count) + " objects");
}
BENCHMARK(loadCourse)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
