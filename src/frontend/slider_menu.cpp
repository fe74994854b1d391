/*
 * Lays the thumbnails out in a row on start, then each frame moves the scrollbar and eases the
 * thumbnails' scales. Two positions are in play: the bar's own value, which decides which
 * thumbnail is in the middle, and k, the place the arrows aim for. While ButtonClicked is set,
 * update pulls the bar towards k; a drag clears the flag and copies the bar's value into k, so the
 * next arrow press counts from where the drag ended. Until start has set ScrollSteps, the arrows
 * move nothing.
 */
#include "frontend/slider_menu.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/mm_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scrollbar.hpp"
#include "progress/stored_keys.hpp"

namespace game {

namespace {

// Easing over any frame length compounds to the same result: at factor 0.1, one frame of 1/30 s
// covers 1 - 0.9 × 0.9 = 0.19 of the distance, as two of 1/60 s do.
constexpr float kTunedFrame = 1.0f / 60;  // the frame the easing factors are given for
constexpr float kSnap = 0.1f;

// An easing of `factor` per tuned frame, over `dt` seconds.
float eased(float factor, float dt) { return 1 - std::pow(1 - std::clamp(factor, 0.0f, 1.0f), dt / kTunedFrame); }

}  // namespace

void SliderMenu::describe(platform::Describe<SliderMenu>& d) {
    using S = SliderMenu;
    d.field("LevelThumbnails", &S::LevelThumbnails)
        .field("ScrollContent", &S::ScrollContent)
        .field("HorizontalScrollBar", &S::HorizontalScrollBar)
        .field("Enable_Show_ScrollBar", &S::Enable_Show_ScrollBar)
        .field("DesktopPlatform", &S::DesktopPlatform)
        .field("Element_Width", &S::Element_Width)
        .field("Element_Height", &S::Element_Height)
        .field("Element_Margin", &S::Element_Margin)
        .field("Element_Scale", &S::Element_Scale)
        .field("Transition_In", &S::Transition_In)
        .field("Transition_Out", &S::Transition_Out)
        .method("NextButton", &S::NextButton)
        .method("PreviousButton", &S::PreviousButton)
        .method("ContentDrag", &S::ContentDrag);
}

SKYRAMP_COMPONENT(SliderMenu)

void SliderMenu::start() {
    // Half a cell. Width 200 and margin 20 give a slot of 120 and a cell of 240.
    const float slot = Element_Width / 2 + Element_Margin;
    for (size_t i = 0; i < LevelThumbnails.size(); ++i) {
        // An unset entry still uses up its index, so it leaves a gap and its neighbours keep their
        // places.
        if (!LevelThumbnails[i]) continue;
        platform::GameObject& thumbnail = *LevelThumbnails[i];
        if (auto* rect = thumbnail.getComponent<platform::RectTransform>()) rect->setSize({Element_Width, Element_Height});
        // Centres fall on odd multiples of the half cell, from 3: with a slot of 120, at 360, 600,
        // 840. The first 240 are the empty cell at the left end.
        thumbnail.transform().setLocalPosition({float(2 * i + 3) * slot, 0, 10});
    }
    const float count = float(LevelThumbnails.size());
    // Room for every thumbnail and an empty slot at each end.
    if (ScrollContent) ScrollContent->setSize({(Element_Width + 2 * Element_Margin) * (count + 2), Element_Height});
    n = std::max(0.0f, count - 1);
    // Five thumbnails give n = 4 and steps of 0.25. One or none gives 0 instead of a division by
    // zero.
    ScrollSteps = n > 0 ? 1 / n : 0;

    // Towards the level picked last in this run when it is open, else towards the last one opened.
    const int picked = MMController::currentLevel;
    const platform::SettingsStore& store = platform::store();
    // With 5 levels unlocked, a pick of 2 is below 4 and is used; a pick of 4 or more ends at
    // index 4.
    const int steps = picked < store.getInt(progress::kLevelsUnlocked) - 1
                          ? picked
                          : store.getInt(progress::kLevelsUnlocked, progress::kLevelsUnlockedDefault) - 1;
    // k starts at 0, so this offset is also the absolute target. The max keeps a negative index at
    // the first thumbnail.
    steer(ScrollSteps * float(std::max(0, steps)));
}

// Steps add to k and not to the bar, so quick presses add up: two from 0 with steps of 0.25 aim at
// 0.5 while the bar is still moving.
void SliderMenu::NextButton() { steer(ScrollSteps); }
void SliderMenu::PreviousButton() { steer(-ScrollSteps); }

void SliderMenu::steer(float by) {
    k = std::clamp(k + by, 0.0f, 1.0f);
    ButtonClicked = true;
}

void SliderMenu::ContentDrag() {
    ButtonClicked = false;
    k = HorizontalScrollBar ? HorizontalScrollBar->value() : k;
}

int SliderMenu::middleAt(float v) const {
    // With a single thumbnail the step is 0 and the ranges below would be empty, so it is answered
    // here.
    if (ScrollSteps <= 0) return LevelThumbnails.empty() ? -1 : 0;
    // Each thumbnail owns half a step on either side: at 0.25, thumbnail 1 holds values above
    // 0.125 up to and including 0.375. A value outside all ranges, such as one above 1, gives -1.
    for (int s = 0; s < int(LevelThumbnails.size()); ++s)
        if (v > ScrollSteps * (float(s) - 0.5f) && v <= std::min(1.0f, ScrollSteps * (float(s) + 0.5f))) return s;
    return -1;
}

void SliderMenu::update() {
    platform::Scrollbar* bar = HorizontalScrollBar.get();
    if (bar) bar->gameObject().setActive(Enable_Show_ScrollBar);
    if (!bar || LevelThumbnails.empty()) return;
    const float dt = platform::time().unscaledDeltaTime;
    const float snap = eased(kSnap, dt);

    // Left alone, the strip settles on the thumbnail nearest the middle.
    if (!DesktopPlatform && platform::input().touchCount() == 0)
        if (const int s = middleAt(bar->value()); s >= 0)
            bar->setValue(platform::lerp(bar->value(), float(s) * ScrollSteps, snap));
    // A drag can leave k between two thumbnails; this draws it onto the nearest one.
    if (const int s = middleAt(k); s >= 0) k = platform::lerp(k, float(s) * ScrollSteps, snap);

    // Read from the bar and not from k, so thumbnails grow as they pass the middle and not when an
    // arrow is pressed.
    const int middle = middleAt(bar->value());
    const float in = eased(Transition_In, dt), out = eased(Transition_Out, dt);
    for (int s = 0; s < int(LevelThumbnails.size()); ++s) {
        platform::GameObject* thumbnail = LevelThumbnails[size_t(s)].get();
        if (!thumbnail) continue;
        platform::Transform& t = thumbnail->transform();
        const platform::Vec3 scale = t.localScale();
        // When middle is -1 no index matches, and every thumbnail eases back to 1.
        const float target = s == middle ? Element_Scale : 1.0f;
        const float f = s == middle ? in : out;
        t.setLocalScale({platform::lerp(scale.x, target, f), platform::lerp(scale.y, target, f), scale.z});
        // The middle one draws over its neighbours.
        if (s == middle && t.parent() && t.parent()->children().back() != &t) t.setAsLastSibling();
    }
    // Reaching k does not clear the flag, so the bar is held there until ContentDrag releases it.
    if (ButtonClicked) bar->setValue(platform::lerp(bar->value(), k, snap));
}

}  // namespace game
