/*
 * Builds small canvas, rectangle and button trees straight into a Scene, then presses or measures
 * them through the shared UI system. addButton stands on addRect twice, once for the button and
 * once for its label, and wires onClick to a CallRecorder through callTo, so a press ends as a tag
 * in its calls.
 */
#include "support/ui_builder.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace skytest {

SKYRAMP_COMPONENT(CallRecorder)

using namespace platform;

EventCall callTo(CallRecorder& recorder, std::string tag) {
    // Both strings are looked up by name at run time: "hit" has to match what describe()
    // registers, and the compiler will not notice a rename.
    return {Ref<GameObject>(&recorder.gameObject()), "CallRecorder", "hit", std::move(tag)};
}

GameObject& addCanvas(Scene& scene, std::string name) {
    GameObject& canvas = scene.create(std::move(name));
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    return canvas;
}

RectTransform& addRect(Scene& scene, GameObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
    GameObject& object = scene.create(std::move(name), &parent.transform());
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
    return rect;
}

Button& addButton(Scene& scene, GameObject& parent, std::string name, Vec2 position, Vec2 size, CallRecorder* recorder) {
    const std::string label = name;
    GameObject& object = addRect(scene, parent, name, position, size).gameObject();
    auto& image = object.addComponent<platform::Image>();
    image.sprite = {"rounded"};
    image.color = {0.2f, 0.55f, 0.95f, 1};
    auto& button = object.addComponent<Button>();
    if (recorder) button.onClick.add(callTo(*recorder, name));
    auto& text = addRect(scene, object, "Label", {0, 0}, {0, 0}).gameObject().addComponent<Text>();
    // The zero size above is only a placeholder; stretching makes the label follow the button's
    // rectangle.
    text.gameObject().getComponent<RectTransform>()->stretch();
    text.text = label;
    return button;
}

::testing::AssertionResult pressUi(std::string_view path) {
    const std::string error = ui().press(path);
    if (error.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error;
}

Vec2 screenCentre(const GameObject& object) {
    // Lays out first, so that objects added or moved since the last frame give their current
    // rectangle.
    ui().layout();
    return object.getComponent<RectTransform>()->screenRect().center();
}

}  // namespace skytest
