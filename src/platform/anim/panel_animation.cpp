/*
 * Moves one number, progress_, between 0 (closed) and 1 (open) and poses the panel from it.
 * awake() records the scene pose, which applyPose() then offsets, scales, turns and fades. open()
 * and close() set target_ through run(), update() steps progress_ towards it, and arrive() fires
 * the event and may deactivate the object. awake() has to come first, since the poses are built on
 * what it records.
 */
#include "platform/anim/panel_animation.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {

SKYRAMP_COMPONENT(PanelAnimation)

void PanelAnimation::describe(Describe<PanelAnimation>& d) {
    const std::vector<std::string> sides = {"None", "Left", "Right", "Top", "Bottom"};
    d.field("enterFrom", &PanelAnimation::enterFrom, sides)
        .field("exitTo", &PanelAnimation::exitTo, sides)
        .field("closedScale", &PanelAnimation::closedScale)
        .field("closedRotation", &PanelAnimation::closedRotation)
        .field("fade", &PanelAnimation::fade)
        .field("overshoot", &PanelAnimation::overshoot)
        .field("duration", &PanelAnimation::duration_)
        .field("useRealTime", &PanelAnimation::useRealTime)
        .field("startsOpen", &PanelAnimation::startsOpen)
        .field("afterClose", &PanelAnimation::afterClose, {"Deactivate", "Stay"})
        .field("onOpened", &PanelAnimation::onOpened)
        .field("onClosed", &PanelAnimation::onClosed)
        .method("toggle", &PanelAnimation::toggle)
        .method("open", &PanelAnimation::open)
        .method("close", &PanelAnimation::close);
}

void PanelAnimation::awake() {
    // The pose laid out in the scene is the open pose.
    restPosition_ = transform().localPosition();
    restScale_ = transform().localScale();
    restRotation_ = transform().localRotation();
    if (fade && !gameObject().getComponent<CanvasGroup>()) gameObject().addComponent<CanvasGroup>();
    progress_ = target_ = startsOpen ? 1.0f : 0.0f;
    exiting_ = false;
    applyPose();
}

void PanelAnimation::onDisable() {
    // A hidden panel is a closed one, whatever it was doing.
    progress_ = target_ = 0;
    exiting_ = false;
}

void PanelAnimation::toggle() {
    // Hidden (or never woken) counts as closed; activating wakes it in its closed pose.
    const bool hidden = !gameObject().activeInHierarchy();
    gameObject().setActive(true);
    // With startsOpen set, waking leaves target_ at 1, and the test below would then close the
    // panel that was just shown.
    if (hidden) progress_ = target_ = 0;
    if (target_ == 1) close();
    else open();
}

void PanelAnimation::open() {
    gameObject().setActive(true);
    if (target_ == 1 && progress_ >= 1) return;
    // The side changes only at the ends of the travel. A close reversed half-way keeps exiting_
    // set, so the panel comes back from the exit side instead of jumping across to the entry side;
    // close() does the same for a half-finished open.
    if (progress_ <= 0) exiting_ = false;
    run(1);
}

void PanelAnimation::close() {
    if (target_ == 0 && progress_ <= 0) return;
    if (progress_ >= 1) exiting_ = true;
    run(0);
}

void PanelAnimation::run(float target) {
    target_ = target;
    // With no duration the whole change happens inside this call, so the events run before open()
    // or close() returns.
    if (duration_ <= 0) progress_ = target;
    applyPose();
    if (progress_ == target_) arrive();
}

void PanelAnimation::update() {
    if (progress_ == target_) return;
    const Time& t = time();
    const float dt = useRealTime ? t.unscaledDeltaTime : t.deltaTime;
    const float step = duration_ > 0 ? dt / duration_ : 1.0f;
    // min and max stop exactly on target_, which the equality tests rely on. With a duration of
    // 0.4 a frame of 0.1 s moves 0.25, so a full run takes four such frames and a reversal only as
    // long as the way already covered.
    progress_ = target_ > progress_ ? std::min(target_, progress_ + step) : std::max(target_, progress_ - step);
    applyPose();
    if (progress_ == target_) arrive();
}

void PanelAnimation::arrive() {
    if (target_ == 1) {
        exiting_ = false;
        onOpened.invoke();
        return;
    }
    onClosed.invoke();
    // This comes after onClosed, so its listeners run before the object is deactivated.
    if (afterClose == AfterClose::Deactivate) gameObject().setActive(false);
}

namespace {

float easeOutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
// Starts at 0, passes 1 and settles back on it: t = 0.5 gives about 1.09.
float easeOutBack(float t) {
    constexpr float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

// The shift is a whole canvas size; without a parent Canvas it is zero and the panel does not
// slide.
Vec2 PanelAnimation::sideOffset(Side side) const {
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    const Vec2 screen = canvas ? canvas->size() : Vec2(0, 0);
    switch (side) {
        case Side::None: return {0, 0};
        case Side::Left: return {-screen.x, 0};
        case Side::Right: return {screen.x, 0};
        case Side::Top: return {0, screen.y};
        case Side::Bottom: return {0, -screen.y};
    }
    return {0, 0};
}

void PanelAnimation::applyPose() {
    // How far from the closed look: eased out on the way in, in on the way out.
    const float p = clamp01(progress_);
    const bool opening = target_ == 1;
    // At p = 0.5 this gives 0.875 while opening without overshoot and 0.125 while closing.
    const float e = opening ? (overshoot ? easeOutBack(p) : easeOutCubic(p)) : 1 - easeOutCubic(1 - p);
    // Negative while an overshoot has e above 1, which carries the pose slightly past rest; alpha
    // is clamped instead.
    const float away = 1 - e;
    const Vec2 offset = sideOffset(exiting_ ? exitTo : enterFrom) * away;
    transform().setLocalPosition(restPosition_ + Vec3(offset, 0));
    transform().setLocalScale(restScale_ * lerp(1, closedScale, away));
    transform().setLocalRotation(restRotation_ * angleAxis(closedRotation * away, {0, 0, 1}));
    if (fade)
        if (auto* group = gameObject().getComponent<CanvasGroup>()) group->alpha = clamp01(e);
}

}  // namespace platform
