#include "app/scene_watch.hpp"

#include <cstdio>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace app {

platform::SceneLoadReport SceneWatch::report() {
    return [this](const std::set<std::string>& files, const std::string& error) {
        // Stamped as soon as they are read, so an edit made after the load is never missed.
        if (error.empty()) {
            sceneFiles_ = files;
            files_.watch(sceneFiles_);
        } else {
            // The running scene's files and the broken load's: fixing either tries again.
            std::set<std::string> both = sceneFiles_;
            both.insert(files.begin(), files.end());
            files_.watch(both);
        }
        loaded_ = error;
    };
}

void SceneWatch::beforeFrame(platform::Engine& engine) {
    platform::SceneManager& scenes = engine.scenes();
    // A load is built when asked for and shown at the next frame: tell of it once it stands.
    if (loaded_ && !scenes.loadPending()) tellLoad(engine);
    const double now = engine.time().realtimeSinceStartup;
    if (now < nextLook_ || scenes.loadPending() || scenes.activeIndex() < 0) return;
    nextLook_ = now + kLookInterval;
    changed_ = files_.firstChanged();
    if (!changed_.empty()) scenes.loadScene(scenes.activeIndex());
}

void SceneWatch::tellLoad(platform::Engine& engine) {
    const std::string& scene = engine.scenes().activeName();
    const std::string why = changed_.empty() ? "" : changed_ + " changed: ";
    if (loaded_->empty() && changed_.empty())
        std::fprintf(stderr, "skyramp: watching the %zu files of the %s scene\n", files_.size(), scene.c_str());
    else if (loaded_->empty())
        std::fprintf(stderr, "skyramp: %sreloaded the %s scene\n", why.c_str(), scene.c_str());
    // A first scene that does not load ends the run; after that, the running scene stays.
    else if (engine.scenes().activeIndex() >= 0) {
        std::fprintf(stderr, "skyramp: %sthe load failed, the running %s scene stays: %s\n", why.c_str(), scene.c_str(),
                     loaded_->c_str());
        showError(engine);
    }
    loaded_.reset();
    changed_.clear();
}

// A strip across the top of the screen over everything else, in the running scene: it goes with
// that scene when a load succeeds.
void SceneWatch::showError(platform::Engine& engine) {
    using namespace platform;
    const std::string text = "The " + engine.scenes().activeName() +
                             " scene did not load again; the last one that did runs on. Save the file fixed to try again.\n" +
                             *loaded_;
    if (errorText_ && errorTextLoad_ == engine.scenes().loadedCount()) {
        errorText_->text = text;
        return;
    }
    Scene& scene = engine.scene();
    GameObject& canvasObject = scene.create("WatchError");
    canvasObject.addComponent<Canvas>().sortingOrder = 1000;
    canvasObject.addComponent<RectTransform>();
    GameObject& strip = scene.create("Strip", &canvasObject.transform());
    auto& rect = strip.addComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {-60, 220};
    rect.setAnchoredPosition({0, -30});
    auto& background = strip.addComponent<Image>();
    background.color = {0.35f, 0.04f, 0.04f, 0.92f};
    background.raycastTarget = false;  // taps reach the buttons under it
    GameObject& message = scene.create("Message", &strip.transform());
    message.addComponent<RectTransform>().stretch(24);
    auto& label = message.addComponent<Text>();
    label.text = text;
    label.fontSize = 32;
    label.alignment = TextAnchor::UpperLeft;
    label.bestFit = true;
    errorText_ = &label;
    errorTextLoad_ = engine.scenes().loadedCount();
}

}  // namespace app
