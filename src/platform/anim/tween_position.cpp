/*
 * Places the object between two points from Tweener's shaped value; begin() sets up and starts
 * such a slide in one call.
 */
#include "platform/anim/tween_position.hpp"

#include "platform/core/game_object.hpp"

namespace platform {

SKYRAMP_COMPONENT(TweenPosition)

void TweenPosition::describe(Describe<TweenPosition>& d) {
    d.base<Tweener>().field("from", &TweenPosition::from).field("to", &TweenPosition::to).field("worldSpace", &TweenPosition::worldSpace);
}

void TweenPosition::apply(float value) {
    const Vec3 p = glm::mix(from, to, value);
    if (worldSpace) transform().setPosition(p);
    else transform().setLocalPosition(p);
}

TweenPosition& TweenPosition::begin(GameObject& object, float duration, Vec3 to, bool worldSpace) {
    TweenPosition* tween = object.getComponent<TweenPosition>();
    if (!tween) tween = &object.addComponent<TweenPosition>();
    tween->worldSpace = worldSpace;
    // Read in the same space as `to`, or the slide would start elsewhere.
    tween->from = worldSpace ? object.transform().position() : object.transform().localPosition();
    tween->to = to;
    tween->duration = duration;
    // Direction first: resetToBeginning() reads it, and a reused tween last played in reverse
    // would otherwise start at `to`.
    tween->playForward();
    tween->resetToBeginning();
    if (duration <= 0) {
        // Applies the end at once; onFinished is not run here.
        tween->sample(1);
        tween->setEnabled(false);
    }
    return *tween;
}

}  // namespace platform
