#pragma once
// Small UI trees for tests, built in code, and the helpers that press them.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/event.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "support/test_app.hpp"

namespace skytest {

// Records the calls that events wire to it ("hit" with a string tag); tests read `calls`.
class CallRecorder : public platform::Component {
public:
    std::vector<std::string> calls;
    void hit(const std::string& tag) { calls.push_back(tag); }
    static void describe(platform::Describe<CallRecorder>& d) { d.method("hit", &CallRecorder::hit); }
};

// An event call to recorder.hit(tag).
[[nodiscard]] platform::EventCall callTo(CallRecorder& recorder, std::string tag);

// A root object with a Canvas (1920 x 1080 reference) and its RectTransform.
platform::GameObject& addCanvas(platform::Scene& scene, std::string name = "Canvas");
// A rectangle under `parent`, anchored at `anchor` (also its pivot), at `position` from it.
platform::RectTransform& addRect(platform::Scene& scene, platform::GameObject& parent, std::string name,
                                 platform::Vec2 position, platform::Vec2 size, platform::Vec2 anchor = {0.5f, 0.5f});
// A button (rounded image and a centred label) whose onClick calls recorder.hit(name).
platform::Button& addButton(platform::Scene& scene, platform::GameObject& parent, std::string name,
                            platform::Vec2 position, platform::Vec2 size, CallRecorder* recorder = nullptr);

// Presses the button at a scene path through the UI system.
::testing::AssertionResult pressUi(std::string_view path);
// The screen pixel at the centre of a UI object, as of a fresh layout.
[[nodiscard]] platform::Vec2 screenCentre(const platform::GameObject& object);

}  // namespace skytest
