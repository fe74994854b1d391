#pragma once
// Base of every behaviour attached to a scene object, with the engine's lifecycle hooks,
// delayed sequences and delayed calls.
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/sequence.hpp"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const TypeInfo* typeInfo() const { return type_; }
    // The registered type name, or "" for an unregistered component.
    [[nodiscard]] const std::string& typeName() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] bool destroying() const { return destroying_; }

    // Lifecycle hooks, called by the engine in the frame order.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onApplicationQuit() {}

    // Runs the sequence at once up to its first wait; refused (debug log) on an inactive object.
    bool startSequence(Sequence sequence);
    // By a name registered with Describe::sequence.
    bool startSequence(std::string_view name);
    void stopSequence(std::string_view name);
    void stopAllSequences();
    [[nodiscard]] int runningSequences() const { return int(sequences_.size()); }

    // Delayed call of a name registered with Describe::call, after `seconds` of game time.
    void invoke(std::string_view name, float seconds);
    void invokeRepeating(std::string_view name, float seconds, float repeatRate);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    [[nodiscard]] bool isInvoking(std::string_view name) const;

    // Which of the per-frame hooks this class overrides (the engine skips the others).
    enum Hook : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    [[nodiscard]] unsigned hooks() const { return hooks_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class SequenceScheduler;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    unsigned hooks_ = kUpdate | kFixedUpdate | kLateUpdate;
    bool enabled_ = true;
    // onEnable with its bookkeeping: every path that enables a component comes through here.
    void callOnEnable();
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool destroying_ = false;
    std::vector<SequenceTask*> sequences_;
    int pendingCalls_ = 0;
};

// The per-frame hooks that T overrides: an override has T's own member-pointer type.
template <class T>
constexpr unsigned hookMaskOf() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) mask |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= Component::kLateUpdate;
    return mask;
}

}  // namespace platform
