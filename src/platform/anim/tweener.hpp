#pragma once
// The simple tweens' common part: a factor runs from 0 to 1 (forward) or back (reverse) over
// `duration` seconds after `delay`, is shaped by the easing `method` and `curve`, and each
// tween turns it into a position, rotation, scale or alpha between `from` and `to`.
//
// A tween plays while it is enabled: enabling it starts or resumes it, and a Once tween that
// reaches its end applies its last value, disables itself and runs onFinished. Loop starts
// over, PingPong turns round. Game time stands still at time scale 0; real time does not.
#include "platform/core/animation_curve.hpp"
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

    Method method = Method::Linear;
    Style style = Style::Once;
    AnimationCurve curve = AnimationCurve::linear(0, 0, 1, 1);
    bool steeperCurves = false;  // the ease methods twice as pronounced
    float duration = 1;
    float delay = 0;
    bool useRealTime = false;
    Event onFinished;

    static void describe(Describe<Tweener>& d);

    // Back to the start of the current direction (0 forward, 1 reverse), applied at once; the
    // delay counts again.
    void resetToBeginning();
    void playForward() { play(true); }
    void playReverse() { play(false); }
    void play(bool forward);
    // Applies the tween at a factor now (0..1).
    void sample(float factor);

    [[nodiscard]] float factor() const { return factor_; }
    [[nodiscard]] bool playingForward() const { return forward_; }

    void onEnable() override;
    void update() override;

protected:
    // The shaped value (usually 0..1; an overshooting curve may leave that range).
    virtual void apply(float value) = 0;

private:
    [[nodiscard]] float shaped(float factor) const;
    float factor_ = 0;
    float waited_ = 0;  // of the delay
    bool forward_ = true;
};

}  // namespace platform
