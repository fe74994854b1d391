/*
 * Applies what entering a state does to the scene, in a fixed order: objects on, objects off,
 * camera priorities, then the onEnter event. The Animator calls it after it has made the state
 * current, while the length, pose and completion event are only data here that the Animator reads
 * as time passes.
 */
#include "platform/anim/animator_state.hpp"

#include "platform/camera/virtual_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_COMPONENT(AnimatorState)

void AnimatorState::describe(Describe<AnimatorState>& d) {
    d.field("stateName", &AnimatorState::stateName)
        .field("layer", &AnimatorState::layer)
        .field("length", &AnimatorState::length)
        .field("isDefault", &AnimatorState::isDefault)
        .field("activate", &AnimatorState::activate)
        .field("deactivate", &AnimatorState::deactivate)
        .field("cameras", &AnimatorState::cameras)
        .field("cameraPriorities", &AnimatorState::cameraPriorities)
        .field("poseTarget", &AnimatorState::poseTarget)
        .field("posePosition", &AnimatorState::posePosition)
        .field("poseEuler", &AnimatorState::poseEuler)
        .field("poseLocal", &AnimatorState::poseLocal)
        .field("onEnter", &AnimatorState::onEnter)
        .field("onComplete", &AnimatorState::onComplete);
}

void AnimatorState::applyEntry() {
    // Activation runs first, so an object in both lists ends up inactive. Empty references are
    // skipped.
    for (const Ref<GameObject>& o : activate)
        if (o) o->setActive(true);
    for (const Ref<GameObject>& o : deactivate)
        if (o) o->setActive(false);
    if (cameras.size() != cameraPriorities.size())
        logWarning("state '" + stateName + "' on '" + gameObject().name() + "' lists " + std::to_string(cameras.size()) +
                   " cameras but " + std::to_string(cameraPriorities.size()) + " priorities; the extra ones are ignored");
    // Pairs by index up to the shorter list: with three cameras and two priorities, the third
    // camera keeps the priority it had.
    for (std::size_t i = 0; i < cameras.size() && i < cameraPriorities.size(); ++i)
        if (VirtualCamera* c = cameras[i].get()) c->priority = cameraPriorities[i];
    // Runs last so that handlers find the objects and priorities already in place.
    onEnter.invoke();
}

}  // namespace platform
