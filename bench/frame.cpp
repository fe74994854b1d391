// Cost of one engine frame: empty, and with N objects each running an update and a sequence.
#include <benchmark/benchmark.h>

#include "platform/core/type_registry.hpp"
#include "support/test_app.hpp"

namespace {

class Spinner : public platform::Component {
public:
    float angle = 0;
    void update() override { angle += platform::time().deltaTime; }
    platform::Sequence blink() {
        for (;;) co_await platform::wait(0.25f);
    }
    void start() override { startSequence(blink()); }
};

void frameWithObjects(benchmark::State& state) {
    skytest::TestApp app;
    const int count = int(state.range(0));
    app.loadBuilt([count](platform::Scene& s) {
        for (int i = 0; i < count; ++i) s.create("Spinner").addComponent<Spinner>();
    });
    app.step();
    for (auto _ : state) app.step();
    state.SetLabel(std::to_string(count) + " objects");
}
BENCHMARK(frameWithObjects)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
