#include "platform/core/engine.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/core/log.hpp"

namespace platform {
namespace {

struct ModuleEntry {
    std::string name;
    ModuleFactory make;
};
std::vector<ModuleEntry>& moduleFactories() {
    static std::vector<ModuleEntry> list;
    return list;
}

Engine* gCurrent = nullptr;
std::uint64_t engineCount = 0;

size_t placeInFrame(std::string_view name);

}  // namespace

bool registerModule(std::string_view name, ModuleFactory factory) {
    moduleFactories().push_back({std::string(name), std::move(factory)});
    return true;
}

Engine* Engine::current() { return gCurrent; }

Engine& engine() { return *gCurrent; }

const Time& time() { return gCurrent->time(); }

void setTimeScale(float scale) { gCurrent->setTimeScale(scale); }

Pause& pause() { return gCurrent->pause(); }

Engine::Engine(EngineConfig config, std::unique_ptr<Clock> clock)
    : config_(std::move(config)),
      clock_(clock ? std::move(clock) : std::make_unique<RealClock>()),
      id_(++engineCount),
      previous_(gCurrent) {
    gCurrent = this;
    lastClock_ = clock_->now();
    auto factories = moduleFactories();
    std::stable_sort(factories.begin(), factories.end(),
                     [](const auto& a, const auto& b) { return placeInFrame(a.name) < placeInFrame(b.name); });
    for (auto& f : factories) modules_.push_back(f.make(*this));
}

Engine::~Engine() {
    shutdown();
    // Modules go last-made first: later ones may stand on earlier ones.
    tearingDown_ = true;
    while (!modules_.empty()) modules_.pop_back();
    gCurrent = previous_;
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (Component* c : scene_.components())
        if (c && !c->destroying() && c->gameObject().activeInHierarchy()) c->onApplicationQuit();
    scenes_.clear();  // a scene built but never shown goes before the modules it may stand on
    scene_.destroyAll();
}

namespace {

// Every module of the game, in the order the engine makes them and calls them at each step of
// Engine::frame (they are destroyed in the reverse order). Which module acts at which step:
//   3. beginFrame       Input, SwipeRecognizer, AudioSystem, AddressOpener, HouseAds, FullscreenKey,
//                       UiSystem
//   5. fixedStep        PhysicsWorld
//   8. afterLateUpdate  AudioSystem, UiSystem
//   9. endFrame         SettingsStore (the frame's writes in one commit)
//   9. render           Renderer
//   1. sceneUnloading   SettingsStore (the main file catches up with its log), PhysicsWorld, Renderer, UiSystem
// A module this list does not name (a test's own) comes after every listed one.
constexpr std::string_view kModuleOrder[] = {
    "SettingsStore",    // first: every other module and component may read settings from the start
    "Input",            // this frame's keys, pointer, touches and pads, before anything reads them
    "SwipeRecognizer",  // swipes from the touches Input has just read
    "PhysicsWorld",
    "AudioSystem",
    "Analytics",
    "Network",
    "AddressOpener",
    "HouseAds",         // the ad service's events, before any component's update hears of them
    "DailyRewards",     // the reward calendar's notifications, likewise
    "Reminders",
    "Overlay",          // before the renderer and the UI: the UI fills it, the renderer draws it
    "FullscreenKey",    // the app's F11 / Alt+Enter: the window is switched before the UI lays out
    "Renderer",
    "UiSystem",         // after the renderer it draws through; routes the pointer after Input
};

// Where a module stands in kModuleOrder; past the end for one the list does not name.
size_t placeInFrame(std::string_view name) {
    return size_t(std::find(std::begin(kModuleOrder), std::end(kModuleOrder), name) - std::begin(kModuleOrder));
}

}  // namespace

void Engine::frame() {
    // 1. A scene asked for last frame replaces the old one before anything else runs.
    applyPendingLoad();
    // 2. Time.
    ++time_.frameCount;
    readClock();
    // 3. Input edges for this frame (and the modules' other start-of-frame work).
    for (auto& m : modules_) m->beginFrame();
    // 4. Components enabled since the last frame get their start before any update.
    runStarts();
    // 5. Physics-rate work.
    runFixedSteps();
    // 6. Per-frame behaviour.
    const auto& updates = scene_.componentsWithHook(Component::kUpdate);
    for (size_t i = 0, n = updates.size(); i < n; ++i) {
        Component* c = updates[i];
        if (c->started_ && c->isActiveAndEnabled()) c->update();
    }
    // 7. Delayed work that is due.
    scheduler_.resumeFrameWaits();
    scheduler_.fireDueCalls();
    // 8. Cameras and followers, after everything has moved.
    const auto& lateUpdates = scene_.componentsWithHook(Component::kLateUpdate);
    for (size_t i = 0, n = lateUpdates.size(); i < n; ++i) {
        Component* c = lateUpdates[i];
        if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    }
    // ... then audio and UI layout see where everything ended up.
    for (auto& m : modules_) m->afterLateUpdate();
    // 9. Destroys asked for this frame, then the frame's writes reach the disk (before the
    //    picture, so that a renderer crash cannot take them), then the picture.
    scene_.flushDestroys();
    for (auto& m : modules_) m->endFrame();
    for (auto& m : modules_) m->render();
}

void Engine::applyPendingLoad() {
    // Built when it was asked for: a scene that could not be built never got this far.
    const std::unique_ptr<Scene> staging = scenes_.takePending();
    if (!staging) return;
    for (auto& m : modules_) m->sceneUnloading();
    scene_.unloadNonPersistent();
    scene_.adoptAll(*staging);
    scene_.runLifecycle();
    for (auto& m : modules_) m->sceneLoaded();
}

void Engine::readClock() {
    const double now = clock_->now();
    const double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    time_.realtimeSinceStartup += real;
    time_.unscaledDeltaTime = float(std::min(real, double(time_.maximumDeltaTime)));
    time_.unscaledTime += time_.unscaledDeltaTime;
    // A pause hold stops game time whatever the time scale says.
    const float scale = pause_.active() ? 0.0f : std::max(0.0f, time_.timeScale);
    time_.deltaTime = time_.unscaledDeltaTime * scale;
    time_.time += time_.deltaTime;
}

void Engine::runStarts() {
    // Only components enabled since the last frame can be due. They start in scene order, and
    // one that a start enables further on in that order starts in this pass too; one made by a
    // start, or enabled behind the pass, waits for the next frame.
    std::vector<Component*> due = scene_.takeStartsDue();
    if (due.empty()) return;
    const std::uint64_t madeBefore = lastCreationOrder();
    std::vector<Component*> nextFrame;
    std::uint64_t reached = 0;
    for (size_t i = 0;; ++i) {
        for (Component* c : scene_.takeStartsDue()) {
            if (c->creationOrder() <= reached || c->creationOrder() > madeBefore) {
                nextFrame.push_back(c);
                continue;
            }
            const auto at = std::upper_bound(due.begin() + std::ptrdiff_t(i), due.end(), c, [](const Component* a, const Component* b) {
                return a->creationOrder() < b->creationOrder();
            });
            due.insert(at, c);
        }
        if (i >= due.size()) break;
        Component* c = due[i];
        reached = c->creationOrder();
        if (!c->started_ && c->enableCalled_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    for (Component* c : nextFrame) scene_.markStartDue(*c);
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    const float frameTime = time_.time;
    // Fixed steps replay the frame's game time in equal slices.
    float stepTime = frameTime - fixedAccumulator_;
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6f && time_.fixedDeltaTime > 0) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        stepTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime = stepTime;
        const auto& fixedUpdates = scene_.componentsWithHook(Component::kFixedUpdate);
        for (size_t i = 0, n = fixedUpdates.size(); i < n; ++i) {
            Component* c = fixedUpdates[i];
            if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
        }
        for (auto& m : modules_) m->fixedStep(time_.fixedDeltaTime);
        ++time_.fixedStepCount;
        scheduler_.resumeFixedStepWaits();
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

}  // namespace platform
