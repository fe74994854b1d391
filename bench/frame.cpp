// Cost of one engine frame: empty, and with N objects each running an update and a sequence;
// and a frame whose one behaviour finds the player by tag and components by type while N
// switched-off objects of other tags, of other types and of the same type (a level's switched-off
// pickups and panels) wait in the scene: it should not grow with N; and a frame that destroys one
// object among N.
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

class Target : public platform::Component {};
class Prop : public platform::Component {};

class Finder : public platform::Component {
public:
    int found = 0;
    void update() override {
        found += platform::findWithTag("Player") != nullptr;
        found += platform::findObjectOfType<Target>() != nullptr;
        found += int(platform::findObjectsOfType<Target>().size());
    }
};

void findsAmongSwitchedOffObjects(benchmark::State& state) {
    skytest::TestApp app;
    const int count = int(state.range(0));
    app.loadBuilt([count](platform::Scene& s) {
        platform::GameObject& layouts = s.create("Layouts");
        for (int i = 0; i < count; ++i) {
            platform::GameObject& prop = s.create("Prop", &layouts.transform());
            prop.setTag("Prop");
            prop.addComponent<Prop>();
            if (i % 2 == 0) prop.addComponent<Target>();
        }
        layouts.setActive(false);
        s.create("Car").setTag("Player");
        s.create("Goal").addComponent<Target>();
        s.create("Finder").addComponent<Finder>();
    });
    app.step();
    for (auto _ : state) app.step();
    state.SetLabel(std::to_string(count) + " switched-off objects");
}
BENCHMARK(findsAmongSwitchedOffObjects)->Arg(0)->Arg(3600)->Arg(36000)->Unit(benchmark::kMicrosecond);

// Each frame one object goes and one comes, among N that stay (hurdles thrown away, bullets
// fired): the end-of-frame sweep should cost what went, not the N.
class Recycler : public platform::Component {
public:
    platform::GameObject* last = nullptr;
    void update() override {
        if (last) platform::scene().destroy(*last);
        last = &platform::scene().create("Shot");
        last->addComponent<Prop>();
    }
};

void destroyAmongObjects(benchmark::State& state) {
    skytest::TestApp app;
    const int count = int(state.range(0));
    app.loadBuilt([count](platform::Scene& s) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject& prop = s.create("Prop");
            prop.addComponent<Prop>();
            prop.addComponent<Target>();
        }
        s.create("Recycler").addComponent<Recycler>();
    });
    app.step();
    for (auto _ : state) app.step();
    state.SetLabel(std::to_string(count) + " objects that stay");
}
BENCHMARK(destroyAmongObjects)->Arg(0)->Arg(3600)->Arg(36000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
