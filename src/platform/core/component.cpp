/*
 * Carries a component through its enable and disable transitions, and hands its sequences and
 * delayed calls to the engine's scheduler. Enabling runs awake() first if it has not run yet, then
 * callOnEnable(), which also marks the component as due for start() in its scene. Class ids and
 * creation numbers come from counters that last for the whole run.
 */
#include "platform/core/component.hpp"

#include <typeindex>
#include <unordered_map>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

Component::~Component() = default;

std::size_t classIdOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::size_t> ids;
    // The size is read before the insertion, so the first class gets 1 and the second 2; a known
    // class keeps its number. Zero stays free to mean no id yet.
    return ids.try_emplace(type, ids.size() + 1).first->second;
}

namespace {
std::uint64_t gLastCreationOrder = 0;
}

std::uint64_t nextCreationOrder() { return ++gLastCreationOrder; }

std::uint64_t lastCreationOrder() { return gLastCreationOrder; }

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::typeName() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return type_ ? type_->name : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The new setting is already stored, but hooks wait while the owner is missing, not live or
    // inactive.
    if (!owner_ || !owner_->live() || !owner_->activeInHierarchy() || destroying_) return;
    if (enabled && !enableCalled_) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        callOnEnable();
    } else if (!enabled && enableCalled_) {
        // Cleared before the hook, so a setEnabled(true) made inside onDisable() is seen as a
        // fresh enable.
        enableCalled_ = false;
        onDisable();
    }
}

void Component::callOnEnable() {
    // Set before onEnable(), so a component that disables itself in there still gets its
    // onDisable().
    enableCalled_ = true;
    // The frame looks for components to start only after something was enabled.
    if (!started_ && owner_ && owner_->scene()) owner_->scene()->markStartDue(*this);
    onEnable();
}

bool Component::startSequence(Sequence sequence) {
    return engine().scheduler().start(*this, std::move(sequence), {});
}

bool Component::startSequence(std::string_view name) {
    const auto* make = type_ ? type_->findSequence(name) : nullptr;
    if (!make) {
        debugLog("no sequence '" + std::string(name) + "' on " + (type_ ? type_->name : std::string("component")));
        return false;
    }
    // Refuse before creating the coroutine: an inactive object starts nothing.
    if (!owner_->activeInHierarchy()) {
        debugLog("sequence '" + std::string(name) + "' not started: object '" + owner_->name() + "' is inactive");
        return false;
    }
    return engine().scheduler().start(*this, (*make)(*this), std::string(name));
}

void Component::stopSequence(std::string_view name) { engine().scheduler().stop(*this, name); }
void Component::stopAllSequences() { engine().scheduler().stopAll(*this); }

void Component::invoke(std::string_view name, float seconds) {
    // A repeat rate of 0 makes this a single call.
    engine().scheduler().invoke(*this, std::string(name), seconds, 0);
}
void Component::invokeRepeating(std::string_view name, float seconds, float repeatRate) {
    engine().scheduler().invoke(*this, std::string(name), seconds, repeatRate);
}
void Component::cancelInvoke(std::string_view name) { engine().scheduler().cancelInvoke(*this, name); }
void Component::cancelInvoke() { engine().scheduler().cancelInvoke(*this, ""); }
bool Component::isInvoking(std::string_view name) const { return engine().scheduler().isInvoking(*this, name); }

}  // namespace platform
