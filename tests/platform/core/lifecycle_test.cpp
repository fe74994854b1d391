// Lifecycle order on load, activation, destroy; start before the first update; finds.
#include <gtest/gtest.h>

#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "support/test_app.hpp"

namespace {

// Tests run a real app through loads, frames, switches and destroys, then check what the
// components went through. The recording component appends "label.hook" to this shared log, and a
// test that cares only about what follows a load clears it again after the load. The order tests
// compare log entries, while the find tests join the labels of the components found into one
// string. Scenes are built inside a callback, and awake and onEnable run only after that callback
// has finished.
std::vector<std::string> gCalls;

class Recorder : public platform::Component {
public:
    // Hooks read the label when they run. On an object that is already live, addComponent runs
    // awake and onEnable before the caller can set a label, so those entries carry this default.
    std::string label = "r";
    void awake() override { gCalls.push_back(label + ".awake"); }
    void onEnable() override { gCalls.push_back(label + ".onEnable"); }
    void start() override { gCalls.push_back(label + ".start"); }
    void update() override { gCalls.push_back(label + ".update"); }
    void fixedUpdate() override { gCalls.push_back(label + ".fixedUpdate"); }
    void onDisable() override { gCalls.push_back(label + ".onDisable"); }
    void onDestroy() override { gCalls.push_back(label + ".onDestroy"); }
    // Describing the field is what lets instantiate carry it over: the copy test expects "tpl" on
    // the copy, and already in its awake entry.
    static void describe(platform::Describe<Recorder>& d) { d.field("label", &Recorder::label); }
};
SKYRAMP_COMPONENT(Recorder)

Recorder& addRecorder(platform::GameObject& o, const std::string& label, bool enabled = true) {
    // Label and enabled flag are set after the component exists. Inside a load callback that is
    // early enough: no hook has run yet, so awake logs the final label and a disabled component
    // logs no onEnable.
    auto& r = o.addComponent<Recorder>();
    r.label = label;
    r.setEnabled(enabled);
    return r;
}

class Lifecycle : public ::testing::Test {
protected:
    // The log is global and outlives each fixture, so without this the entries of one test would
    // show up in the next one's comparison.
    void SetUp() override { gCalls.clear(); }
    skytest::TestApp app;
};

TEST_F(Lifecycle, LoadRunsEveryAwakeAndOnEnableBeforeAnyStartThenStartBeforeUpdate) {
    app.loadBuilt([](platform::Scene& s) {
        addRecorder(s.create("A"), "a");
        addRecorder(s.create("B"), "b", /*enabled=*/false);
        auto& c = s.create("C");
        addRecorder(c, "c");
        // Switched off before the load finishes, so the object never counts as having been active
        // and no hook of "c" may run.
        c.setActive(false);
    });
    // The load frame: awake/onEnable of active objects in scene order (b awakes though disabled,
    // c's object is inactive), then a's start and first update.
    const std::vector<std::string> expected = {"a.awake", "a.onEnable", "b.awake", "a.start", "a.update"};
    // The log can go on past the five expected entries, so only its head is compared. The min
    // keeps the range valid when fewer were logged, and the comparison then fails with a readable
    // difference.
    std::vector<std::string> head(gCalls.begin(), gCalls.begin() + std::min(gCalls.size(), expected.size()));
    EXPECT_EQ(head, expected);
    // rfind with position 0 matches only at the start of the string, so this rejects any entry
    // labelled "c" in the whole log, not just in the head.
    for (const auto& call : gCalls) EXPECT_EQ(call.rfind("c.", 0), std::string::npos) << call;
}

TEST_F(Lifecycle, ActivationCallsAwakeOnceAndEnableDisableEachTime) {
    platform::GameObject* obj = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        obj = &s.create("Obj");
        addRecorder(*obj, "o");
        obj->setActive(false);
    });
    gCalls.clear();
    obj->setActive(true);
    obj->setActive(false);
    obj->setActive(true);
    // On gives awake and onEnable, off gives onDisable, and on again gives onEnable alone. No
    // start appears although the object was active in between, because no frame has run.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"o.awake", "o.onEnable", "o.onDisable", "o.onEnable"}));
    gCalls.clear();
    app.step();
    // An assert, since the next line indexes the log. Only the first entry is pinned down; what
    // follows start within the frame is left open.
    ASSERT_GE(gCalls.size(), 2u);
    EXPECT_EQ(gCalls[0], "o.start");
}

TEST_F(Lifecycle, ChildOfInactiveParentWakesWithItAndIsNotFound) {
    platform::GameObject* parent = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        parent = &s.create("Parent");
        auto& child = s.create("Child", &parent->transform());
        addRecorder(child, "child");
        // Only the parent is switched off. The child's own switch stays on, so the checks below
        // show that finds and hooks go by the state of the whole parent chain.
        parent->setActive(false);
    });
    EXPECT_EQ(platform::find("Child"), nullptr);
    EXPECT_EQ(app.scene().findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(app.scene().findObjectOfType<Recorder>(/*includeInactive=*/true), nullptr);
    EXPECT_TRUE(gCalls.empty());
    parent->setActive(true);
    EXPECT_NE(platform::find("Child"), nullptr);
    // No frame is stepped between the activation and this check: awake and onEnable of the child
    // run inside setActive on the parent.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"child.awake", "child.onEnable"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameWithHooks) {
    platform::GameObject* obj = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        obj = &s.create("Doomed");
        addRecorder(*obj, "d");
        s.create("Child", &obj->transform()).addComponent<Recorder>().label = "kid";
    });
    // The raw pointer can't tell whether its object still exists; the Ref turns false once the
    // object is gone, which is what the two checks below read.
    platform::Ref<platform::GameObject> ref(obj);
    gCalls.clear();
    platform::destroy(*obj);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    app.step();
    EXPECT_FALSE(ref);
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "d.onDisable"), gCalls.end());
    // Only the parent was named in the destroy, so this entry shows that children go with it and
    // get their hooks too. The relative order of the two objects' hooks is not checked.
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "kid.onDestroy"), gCalls.end());
    EXPECT_EQ(platform::find("Child"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    platform::GameObject* obj = nullptr;
    app.loadBuilt([&](platform::Scene& s) { obj = &s.create("Later"); });
    platform::Ref<platform::GameObject> ref(obj);
    platform::destroy(*obj, 1.0f);
    // The delay is 1.0 s of game time: 0.9 s leaves the object alive, and the further 0.2 s brings
    // the total to 1.1 s, past the deadline.
    app.stepSeconds(0.9);
    EXPECT_TRUE(ref);
    app.stepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    app.loadBuilt([](platform::Scene& s) { addRecorder(s.create("F"), "f"); });
    auto countFixed = [] { return std::count(gCalls.begin(), gCalls.end(), "f.fixedUpdate"); };
    gCalls.clear();
    app.stepSeconds(1.0, 0.01);
    // One second of game time gives about 50 fixed steps, so one step is 0.02 s. At half time
    // scale the same real second holds 0.5 s of game time, hence 25 below. The tolerance of one
    // step allows for a remainder carried over a boundary.
    EXPECT_NEAR(double(countFixed()), 50.0, 1.0);
    gCalls.clear();
    platform::setTimeScale(0.5f);
    app.stepSeconds(1.0, 0.01);
    EXPECT_NEAR(double(countFixed()), 25.0, 1.0);
    gCalls.clear();
    platform::setTimeScale(0);
    app.stepSeconds(1.0, 0.01);
    EXPECT_EQ(countFixed(), 0);
    // Frames go on at time scale zero, so update still runs; only the fixed steps stop.
    EXPECT_GT(std::count(gCalls.begin(), gCalls.end(), "f.update"), 0);
}

TEST_F(Lifecycle, DeltaTimeIsCappedAndScaled) {
    app.loadBuilt([](platform::Scene&) {});
    platform::setTimeScale(2);
    // One frame of a whole second. The cap comes first and cuts it to 1/3 s, then the scale of 2
    // makes 2/3 s; scaling before capping would leave deltaTime at 1/3 s.
    app.step(1, 1.0);
    EXPECT_FLOAT_EQ(app.time().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(app.time().deltaTime, 2.0f / 3.0f);
    // Real time is not capped: it holds the full second plus the one frame that the load took.
    EXPECT_NEAR(app.time().realtimeSinceStartup, 1.0 + skytest::TestApp::kFrame, 1e-9);
}

// A singleton-like component: the first instance keeps itself through loads, later ones go.
class Keeper : public platform::Component {
public:
    // Static, so it is not tied to one scene or one app; resetStatics empties it so that a Keeper
    // from an earlier run is not taken for the current one.
    inline static platform::Ref<Keeper> instance;
    static void resetStatics() { instance = nullptr; }
    void awake() override {
        if (instance) {
            // The newcomer removes its own object and returns before touching instance. The
            // destroy takes effect at the end of the frame, so until then two Keepers exist.
            platform::destroy(gameObject());
            return;
        }
        instance = this;
        platform::dontDestroyOnLoad(gameObject());
    }
};
SKYRAMP_COMPONENT(Keeper)
SKYRAMP_STATICS(Keeper)

TEST_F(Lifecycle, SceneLoadReplacesObjectsAndSurvivorsPersist) {
    // The same builder serves both loads, so the second one brings a second Keeper that meets the
    // survivor of the first.
    auto build = [](platform::Scene& s) {
        s.create("Keeper").addComponent<Keeper>();
        s.create("Level");
    };
    app.loadBuilt(build, "first");
    Keeper* original = Keeper::instance.get();
    ASSERT_NE(original, nullptr);
    app.loadBuilt(build, "second");
    // Gives the duplicate's destroy a full frame to finish before the counts below.
    app.step();
    EXPECT_EQ(Keeper::instance.get(), original);
    EXPECT_EQ(app.scene().findObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(app.scene().findAllWithTag("Untagged").size(), 2u);  // one Keeper, one Level
    EXPECT_EQ(app.engine().scenes().activeName(), "second");
}

class Linker : public platform::Component {
public:
    platform::Ref<platform::GameObject> inside, outside;
    // Both references are described, so instantiate sees them and can decide for each whether it
    // points into the copied tree or out of it.
    static void describe(platform::Describe<Linker>& d) {
        d.field("inside", &Linker::inside).field("outside", &Linker::outside);
    }
};
SKYRAMP_COMPONENT(Linker)

TEST_F(Lifecycle, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    platform::GameObject* original = nullptr;
    platform::GameObject* elsewhere = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        original = &s.create("Template");
        addRecorder(*original, "tpl");
        auto& part = s.create("Part", &original->transform());
        elsewhere = &s.create("Elsewhere");
        auto& link = original->addComponent<Linker>();
        link.inside = &part;
        link.outside = elsewhere;
    });
    gCalls.clear();
    platform::GameObject& copy = platform::instantiate(*original);
    EXPECT_EQ(copy.getComponent<Recorder>()->label, "tpl");
    // An assert because child(0) is dereferenced below.
    ASSERT_EQ(copy.transform().childCount(), 1);
    const auto* link = copy.getComponent<Linker>();
    // The original's link points at its own "Part"; the copy's must point at the copied child
    // instead. A plain copy of the value would still refer to the original's part.
    EXPECT_EQ(link->inside.get(), &copy.transform().child(0)->gameObject());
    EXPECT_EQ(link->outside.get(), elsewhere);
    // Both hooks ran before instantiate returned, with the copied label already in place. Start is
    // absent because it waits for the next frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"tpl.awake", "tpl.onEnable"}));
}

// Switches itself off as it switches on, as a panel that closes itself at once does.
class SwitchesOff : public platform::Component {
public:
    // Switches the object off while its activation is still under way, so whatever keeps track of
    // active components is re-entered from inside a hook.
    void onEnable() override { gameObject().setActive(false); }
};
SKYRAMP_COMPONENT(SwitchesOff)

// Finds by type look only at what is active in the hierarchy: every way an object comes on or
// goes off (its own switch, a parent's, a new parent, a copy made under a switched-off parent, a
// hook that switches it off again, a destroy) keeps them right, in scene order.
TEST_F(Lifecycle, FindsByTypeFollowEverySwitchOnAndOff) {
    platform::GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        a = &s.create("A");
        addRecorder(*a, "a");
        b = &s.create("B");
        addRecorder(*b, "b");
        c = &s.create("C", &b->transform());
        addRecorder(*c, "c");
        b->setActive(false);
        d = &s.create("D");
        addRecorder(*d, "d");
        e = &s.create("E", &d->transform());
        addRecorder(*e, "e");
    });
    // Labels are single letters, so the joined string shows both which components were found and
    // in what order. Each call also checks that the single find returns the first of the list, or
    // nothing when the list is empty.
    const auto found = [&] {
        std::string labels;
        for (const Recorder* r : app.scene().findObjectsOfType<Recorder>()) labels += r->label;
        EXPECT_EQ(app.scene().findObjectOfType<Recorder>() ? app.scene().findObjectOfType<Recorder>()->label : "",
                  labels.substr(0, 1));
        return labels;
    };
    // B is off and takes its child C with it, which leaves A, D and E.
    EXPECT_EQ(found(), "ade");
    b->setActive(true);
    // B and C return to their places between A and D, not to the end: the order is that of the
    // scene, not of activation.
    EXPECT_EQ(found(), "abcde");
    c->setActive(false);
    d->setActive(false);
    EXPECT_EQ(found(), "ab");
    // E was hidden only by its parent D. Under the active A it is found again, and from here on it
    // is copied and destroyed together with A.
    e->transform().setParent(&a->transform());
    EXPECT_EQ(found(), "abe");
    // The copy brings its own E along, and both land under the switched-off D, so the found set
    // stays the same.
    platform::GameObject& copy = app.scene().instantiate(*a, &d->transform());
    // Relabels only the copied root. Its child keeps "e", which is why that letter appears twice
    // later on.
    copy.getComponent<Recorder>()->label = "x";
    EXPECT_EQ(found(), "abe");
    d->setActive(true);
    EXPECT_EQ(found(), "abdexe") << "the copy of a and its e, made last, come last";
    auto& flicker = app.scene().create("Flicker");
    addRecorder(flicker, "f");
    // The object is live, so onEnable runs inside this call and the object is already off when the
    // call returns. The Recorder added just before must drop out of the finds again.
    flicker.addComponent<SwitchesOff>();
    EXPECT_FALSE(flicker.activeSelf());
    EXPECT_EQ(found(), "abdexe");
    app.scene().destroy(*a);
    app.step();
    // Destroying A also removes the original E, now its child. The remaining "e" is the copy under
    // D.
    EXPECT_EQ(found(), "bdxe");
    // Six remain with the inactive ones counted: B, C, D, the copy "x", its child "e" and Flicker.
    EXPECT_EQ(app.scene().findObjectsOfType<Recorder>(/*includeInactive=*/true).size(), 6u);
}

// A base for finds only; unlike the two classes derived from it, it is not registered as a
// component.
class Shape : public platform::Component {};
class Square : public Shape {};
class Circle : public Shape {};
SKYRAMP_COMPONENT(Square)
SKYRAMP_COMPONENT(Circle)

// A find by a base class remembers which classes are of it, and still meets classes whose first
// component comes after it first looked, in this scene or the next.
TEST_F(Lifecycle, FindsByABaseClassMeetClassesMadeLater) {
    app.loadBuilt([](platform::Scene&) {});
    // Looks before any Square exists, so an answer remembered from this find must not hide the
    // Square added next.
    EXPECT_EQ(app.scene().findObjectOfType<Shape>(), nullptr);
    app.scene().create("Square").addComponent<Square>();
    EXPECT_EQ(app.scene().findObjectsOfType<Shape>().size(), 1u);
    // Circle gets its first component here, after Shape has been searched for twice and in a
    // different scene.
    app.loadBuilt([](platform::Scene& s) {
        s.create("Circle").addComponent<Circle>();
        s.create("Square").addComponent<Square>();
    });
    const auto shapes = app.scene().findObjectsOfType<Shape>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->gameObject().name(), "Circle") << "in scene order, whatever the class";
    EXPECT_EQ(app.scene().findObjectsOfType<Square>().size(), 1u);
    EXPECT_EQ(app.scene().findObjectOfType<Circle>()->gameObject().name(), "Circle");
}

// A destroy frees only what it names; the scene's lists of everything keep their order through
// many destroys (and the compaction that follows them), for the finds and for new objects.
TEST_F(Lifecycle, ManyDestroysLeaveTheRestFoundInSceneOrder) {
    std::vector<platform::GameObject*> made;
    app.loadBuilt([&](platform::Scene& s) {
        for (int i = 0; i < 10; ++i) {
            made.push_back(&s.create("O" + std::to_string(i)));
            addRecorder(*made.back(), std::to_string(i));
            made.back()->setTag(i % 2 ? "Odd" : "Even");
        }
    });
    const size_t before = app.scene().objectCount();
    // Seven objects go, each in a frame of its own, so the scene's lists shrink step by step.
    // Objects 0, 4 and 7 stay.
    for (int i : {1, 2, 3, 5, 6, 8, 9}) {
        app.scene().destroy(*made[size_t(i)]);
        app.step();
    }
    // Counting from the earlier total keeps the check independent of anything else the scene may
    // hold.
    EXPECT_EQ(app.scene().objectCount(), before - 7);
    std::string labels;
    for (const Recorder* r : app.scene().findObjectsOfType<Recorder>()) labels += r->label;
    EXPECT_EQ(labels, "047");
    EXPECT_EQ(platform::find("O7"), made[7]);
    EXPECT_EQ(platform::find("O8"), nullptr);
    // The odd numbers carry this tag, and 7 is the only one of them left.
    EXPECT_EQ(app.scene().findAllWithTag("Odd"), std::vector<platform::GameObject*>{made[7]});
    EXPECT_EQ(app.scene().roots().size(), before - 7);
    // Two objects share the name "O7" for a moment. Once the older one is destroyed, the find by
    // name has to move on to the newer.
    auto& late = app.scene().create("O7");
    addRecorder(late, "late");
    app.scene().destroy(*made[7]);
    app.step();
    EXPECT_EQ(platform::find("O7"), &late);
    size_t listed = 0;
    // The list of components can hold null entries, so only the others are counted. Their number
    // must match a find for the base class with inactive ones included.
    for (const platform::Component* c : app.scene().components()) listed += c != nullptr;
    EXPECT_EQ(listed, app.scene().findObjectsOfType<platform::Component>(true).size());
}

}  // namespace
