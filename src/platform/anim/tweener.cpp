/*
 * Advances factor_ each frame and passes it, clamped and shaped, to the derived tween's apply().
 * update() first uses up the delay, then steps in the direction of forward_ and lets the style
 * decide what happens at an end. Changing direction keeps factor_, so a tween can turn round
 * mid-way; resetToBeginning() starts it over.
 */
#include "platform/anim/tweener.hpp"

#include <cmath>

#include "platform/core/engine.hpp"

namespace platform {

void Tweener::describe(Describe<Tweener>& d) {
    d.field("method", &Tweener::method, {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"})
        .field("style", &Tweener::style, {"Once", "Loop", "PingPong"})
        .field("curve", &Tweener::curve)
        .field("steeperCurves", &Tweener::steeperCurves)
        .field("duration", &Tweener::duration)
        .field("delay", &Tweener::delay)
        .field("useRealTime", &Tweener::useRealTime)
        .field("onFinished", &Tweener::onFinished)
        .method("resetToBeginning", &Tweener::resetToBeginning)
        .method("playForward", &Tweener::playForward)
        .method("playReverse", &Tweener::playReverse);
}

void Tweener::resetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    waited_ = 0;
    sample(factor_);
}

void Tweener::play(bool forward) {
    forward_ = forward;
    setEnabled(true);
}

// The delay counts again on each enabling, but factor_ is kept, so the tween resumes where it
// stood.
void Tweener::onEnable() { waited_ = 0; }

namespace {

// A ball dropped on the end value: three shrinking bounces.
float bounce(float t) {
    // The first arc reaches 1 at t = 1/2.75; the later ones begin and end on 1 and dip to `top`.
    const auto arcAt = [](float u, float centre, float top) { return 7.5625f * (u - centre) * (u - centre) + top; };
    if (t < 1 / 2.75f) return arcAt(t, 0, 0);
    if (t < 2 / 2.75f) return arcAt(t, 1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arcAt(t, 2.25f / 2.75f, 0.9375f);
    return arcAt(t, 2.625f / 2.75f, 0.984375f);
}

float easeIn(float t, bool steep) { return steep ? t * t * t : t * t; }
float easeOut(float t, bool steep) { return 1 - easeIn(1 - t, steep); }

}  // namespace

float Tweener::shaped(float t) const {
    switch (method) {
        case Method::Linear: break;
        case Method::EaseIn: t = easeIn(t, steeperCurves); break;
        case Method::EaseOut: t = easeOut(t, steeperCurves); break;
        // Two half-size eases joined at 0.5: t = 0.25 gives easeIn(0.5) * 0.5, which is 0.125 when
        // not steep.
        case Method::EaseInOut: t = t < 0.5f ? easeIn(t * 2, steeperCurves) * 0.5f : 0.5f + easeOut(t * 2 - 1, steeperCurves) * 0.5f; break;
        case Method::BounceIn: t = 1 - bounce(1 - t); break;
        case Method::BounceOut: t = bounce(t); break;
    }
    // The curve is applied on top of the method's result, not in place of it.
    return curve.keys.empty() ? t : curve.evaluate(t);
}

void Tweener::sample(float factor) { apply(shaped(clamp01(factor))); }

void Tweener::update() {
    const Time& t = time();
    float dt = useRealTime ? t.unscaledDeltaTime : t.deltaTime;
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
        // With a delay of 0.5, 0.45 waited and a frame of 0.1, the tween moves by 0.05.
        dt = waited_ - delay;  // the part of this frame after the delay
    }
    const float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    const bool pastEnd = forward_ ? factor_ >= 1 : factor_ <= 0;
    if (!pastEnd) {
        sample(factor_);
        return;
    }
    switch (style) {
        case Style::Loop:
            // Keeps the excess in both directions: 1.2 becomes 0.2, and -0.2 becomes 0.8.
            factor_ -= std::floor(factor_);
            sample(factor_);
            return;
        case Style::PingPong:
            // Reflects the excess off the end: 1.2 becomes 0.8, and -0.2 becomes 0.2.
            factor_ = forward_ ? 2 - factor_ : -factor_;
            forward_ = !forward_;
            sample(factor_);
            return;
        case Style::Once:
            factor_ = forward_ ? 1.0f : 0.0f;
            sample(factor_);
            // Disabled before the event, so a listener that plays the tween again is not undone.
            setEnabled(false);
            onFinished.invoke();
            return;
    }
}

}  // namespace platform
