// The per-frame hooks run for exactly the components that have them, in creation order, through
// adds, destroys and scene loads.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "support/test_app.hpp"

namespace {

std::vector<std::string> gCalls;

class Ticker : public platform::Component {
public:
    std::string label;
    void update() override { gCalls.push_back(label + ".update"); }
    void lateUpdate() override { gCalls.push_back(label + ".late"); }
};

class Stepper : public platform::Component {
public:
    std::string label;
    void fixedUpdate() override { gCalls.push_back(label + ".fixed"); }
};

template <class T>
T& add(platform::GameObject& o, const std::string& label) {
    auto& c = o.addComponent<T>();
    c.label = label;
    return c;
}

std::vector<std::string> oneFrame(skytest::TestApp& app) {
    gCalls.clear();
    app.step(1, 0.02);
    return gCalls;
}

using Calls = std::vector<std::string>;

class Starter : public platform::Component {
public:
    std::string label;
    platform::Component* enableOnStart = nullptr;
    void start() override {
        gCalls.push_back(label + ".start");
        if (enableOnStart) enableOnStart->setEnabled(true);
    }
    void update() override { gCalls.push_back(label + ".update"); }
};

TEST(FrameHooks, RunInCreationOrderThroughAddsDestroysAndLoads) {
    skytest::TestApp app;
    platform::GameObject* first = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        first = &s.create("First");
        add<Ticker>(*first, "a");
        add<Stepper>(s.create("Second"), "s");
        add<Ticker>(s.create("Third"), "c");
    });
    EXPECT_EQ(oneFrame(app), (Calls{"s.fixed", "a.update", "c.update", "a.late", "c.late"}));

    // Added now: from the next frame on, after the older ones; destroyed: gone after this frame.
    add<Ticker>(app.scene().create("Fourth"), "d");
    platform::destroy(*first);
    EXPECT_EQ(oneFrame(app), (Calls{"s.fixed", "a.update", "c.update", "d.update", "a.late", "c.late", "d.late"}));
    EXPECT_EQ(oneFrame(app), (Calls{"s.fixed", "c.update", "d.update", "c.late", "d.late"}));

    // A survivor of a scene load keeps its place ahead of the new scene's components.
    platform::GameObject& keeper = app.scene().create("Keeper");
    add<Ticker>(keeper, "k");
    platform::dontDestroyOnLoad(keeper);
    app.loadBuilt([](platform::Scene& s) { add<Ticker>(s.create("New"), "n"); }, "next");
    EXPECT_EQ(oneFrame(app), (Calls{"k.update", "n.update", "k.late", "n.late"}));
}

TEST(FrameHooks, AComponentStartsOnceBeforeItsFirstUpdateHoweverItIsEnabled) {
    skytest::TestApp app;
    Starter *late = nullptr, *hidden = nullptr, *chained = nullptr;
    platform::GameObject* holder = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        late = &add<Starter>(s.create("Late"), "late");
        late->setEnabled(false);
        holder = &s.create("Holder");
        hidden = &add<Starter>(s.create("Hidden", &holder->transform()), "hidden");
        holder->setActive(false);
        chained = &add<Starter>(s.create("Chained"), "chained");
        chained->setEnabled(false);
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(oneFrame(app), Calls{});  // nothing enabled, nothing starts
    late->enableOnStart = chained;  // enabled by another's start: it starts in that same pass
    late->setEnabled(true);
    EXPECT_EQ(oneFrame(app), (Calls{"late.start", "chained.start", "late.update", "chained.update"}));
    holder->setActive(true);
    EXPECT_EQ(oneFrame(app), (Calls{"hidden.start", "late.update", "hidden.update", "chained.update"}));
    late->setEnabled(false);
    late->setEnabled(true);  // enabled again: no second start
    EXPECT_EQ(oneFrame(app), (Calls{"late.update", "hidden.update", "chained.update"}));
}

}  // namespace
