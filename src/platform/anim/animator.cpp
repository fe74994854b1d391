/*
 * Runs one state machine per layer, using the state and transition components on the same object.
 * Every switch, whether to a default state, by name or through a transition, goes through enter(),
 * which restarts the layer's clock, records the pose to blend from and runs the state's entry
 * effects. Each update then takes at most one transition per layer, advances the clock, moves the
 * pose and fires the completion event once per entry. All layers share the same bool and float
 * parameters.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>

#include "platform/anim/animator_state.hpp"
#include "platform/anim/animator_transition.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_COMPONENT(Animator)

void Animator::describe(Describe<Animator>& d) {
    d.field("useRealTime", &Animator::useRealTime).method("play", &Animator::playFromEvent);
}

int Animator::layerCount() const {
    // The highest layer number plus one, so states on layers 0 and 2 give 3, with layer 1 empty.
    // No states give 0.
    int count = 0;
    for (const AnimatorState* s : gameObject().getComponents<AnimatorState>()) count = std::max(count, s->layer + 1);
    return count;
}

AnimatorState* Animator::stateOn(int layer, std::string_view name) const {
    for (AnimatorState* s : gameObject().getComponents<AnimatorState>())
        if (s->layer == layer && s->stateName == name) return s;
    return nullptr;
}

AnimatorState* Animator::findState(std::string_view name, int layer) const {
    if (layer >= 0) return stateOn(layer, name);
    // A negative layer searches upwards from 0, so a name used on several layers resolves to the
    // lowest.
    for (int l = 0, n = layerCount(); l < n; ++l)
        if (AnimatorState* s = stateOn(l, name)) return s;
    return nullptr;
}

void Animator::onEnable() {
    // Enabling again keeps each layer's state and clock.
    if (started_) return;
    // The first time it runs, every layer enters its default state.
    started_ = true;
    // Fresh layers also drop whatever a play() before the first enable had set, so the defaults
    // win.
    layers_.assign(std::size_t(layerCount()), Layer{});
    for (int l = 0; l < int(layers_.size()); ++l) {
        AnimatorState* first = nullptr;
        // Takes the layer's first state, then swaps it for the first one marked default; further
        // defaults are ignored.
        for (AnimatorState* s : gameObject().getComponents<AnimatorState>())
            if (s->layer == l && (!first || (s->isDefault && !first->isDefault))) first = s;
        if (first) enter(l, *first, 0);
    }
}

void Animator::play(std::string_view state, int layer) { switchTo(state, 0, layer, "play"); }

void Animator::crossFade(std::string_view state, float normalizedDuration, int layer) {
    switchTo(state, normalizedDuration, layer, "crossFade");
}

void Animator::switchTo(std::string_view name, float normalizedDuration, int layer, const char* how) {
    AnimatorState* state = findState(name, layer);
    if (!state) {
        debugLog(std::string("Animator on '") + gameObject().name() + "': " + how + " of unknown state '" + std::string(name) +
                 "'" + (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    // The layer may not exist yet if play() comes before the first enable or the state was added
    // later. findState() never yields a negative layer, so the cast cannot wrap.
    if (std::size_t(state->layer) >= layers_.size()) layers_.resize(std::size_t(state->layer) + 1);
    // The fade is a fraction of the target's length: 0.25 into a 2-second state blends for 0.5
    // seconds. A negative fraction counts as 0.
    enter(state->layer, *state, std::max(0.0f, normalizedDuration) * state->length);
}

void Animator::enter(int index, AnimatorState& state, float fadeSeconds) {
    Layer& layer = layers_[std::size_t(index)];
    layer.current.reset(&state);
    layer.time = 0;
    layer.fade = fadeSeconds;
    layer.completed = false;
    // Read in the same space, local or world, that applyPose() writes, and before the entry
    // effects can move the target.
    if (const Transform* target = state.poseTarget.get()) {
        layer.poseFromPosition = state.poseLocal ? target->localPosition() : target->position();
        layer.poseFromRotation = state.poseLocal ? target->localRotation() : target->rotation();
    }
    // Must stay last: onEnter may switch states itself, and the nested enter() would otherwise be
    // partly overwritten here.
    state.applyEntry();
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto it = bools_.find(name); it != bools_.end()) it->second = value;
    else bools_.emplace(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
    else floats_.emplace(std::string(name), value);
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    // A parameter never set reads as 0, so a "less than 1" condition on it holds from the start.
    return it != floats_.end() ? it->second : 0.0f;
}

std::string Animator::currentState(int layer) const {
    if (layer < 0 || std::size_t(layer) >= layers_.size()) return {};
    const AnimatorState* s = layers_[std::size_t(layer)].current.get();
    return s ? s->stateName : std::string();
}

bool Animator::isInTransition(int layer) const {
    if (layer < 0 || std::size_t(layer) >= layers_.size()) return false;
    const Layer& l = layers_[std::size_t(layer)];
    // With no fade this is false at once, since 0 < 0 fails.
    return l.current && l.time < l.fade;
}

void Animator::applyPose(const Layer& layer) const {
    const AnimatorState* state = layer.current.get();
    Transform* target = state ? state->poseTarget.get() : nullptr;
    if (!target) return;
    // The state eases the target to its pose over its length; a cross-fade blends that in
    // from where the target was when the state began.
    const float s = state->length > 0 ? clamp01(layer.time / state->length) : 1.0f;
    const float eased = s * s * (3 - 2 * s);
    const float blend = layer.fade > 0 ? clamp01(layer.time / layer.fade) : 1.0f;
    // With length 1, fade 0.5 and time 0.25, eased is 0.15625 and blend 0.5, so the target has
    // covered about 0.078 of the way.
    const float k = eased * blend;
    const Vec3 position = glm::mix(layer.poseFromPosition, state->posePosition, k);
    const Quat rotation = glm::slerp(layer.poseFromRotation, quatFromEuler(state->poseEuler), k);
    if (state->poseLocal) {
        target->setLocalPosition(position);
        target->setLocalRotation(rotation);
    } else {
        target->setPositionAndRotation(position, rotation);
    }
}

void Animator::update() {
    const Time& t = time();
    const float dt = useRealTime ? t.unscaledDeltaTime : t.deltaTime;
    const std::vector<AnimatorTransition*> transitions = gameObject().getComponents<AnimatorTransition>();
    for (int index = 0; index < int(layers_.size()); ++index) {
        Layer& layer = layers_[std::size_t(index)];
        const AnimatorState* current = layer.current.get();
        for (AnimatorTransition* tr : transitions) {
            // Skipping the current state keeps a condition that stays true from restarting it
            // every update. play() has no such check and does restart it.
            if (tr->layer != index || !tr->enabled() || (current && tr->to == current->stateName)) continue;
            // An empty "from" matches whatever the layer is in, even no state.
            if (!tr->from.empty() && (!current || tr->from != current->stateName)) continue;
            // Exit time is a fraction of the current length: 0.75 of a 2-second state opens at 1.5
            // seconds. A zero-length state never passes.
            if (tr->hasExitTime && (!current || current->length <= 0 || layer.time / current->length < tr->exitTime)) continue;
            if (!tr->conditionsHold(*this)) continue;
            if (AnimatorState* target = stateOn(index, tr->to)) {
                enter(index, *target, std::max(0.0f, tr->duration) * target->length);
                // The first match wins. Going on would test later transitions against the state
                // just left, which "current" still points to.
                break;
            }
            debugLog("Animator on '" + gameObject().name() + "': transition to unknown state '" + tr->to + "'");
        }
        if (!layer.current) continue;
        layer.time += dt;
        applyPose(layer);
        if (!layer.completed && layer.time >= layer.current->length) {
            // Set before the event: a handler that re-enters this layer clears the flag through
            // enter(), and setting it afterwards would swallow the new state's own completion.
            layer.completed = true;
            layer.current->onComplete.invoke();
        }
    }
}

}  // namespace platform
