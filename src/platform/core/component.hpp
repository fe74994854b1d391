#pragma once
// Base of every behaviour attached to a scene object, with the engine's lifecycle hooks,
// delayed sequences and delayed calls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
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
    // A small number for the component's concrete class, registered or not (see componentAs).
    [[nodiscard]] std::size_t classId() const { return classId_; }
    // When the component was made, counted over the whole run: scene order.
    [[nodiscard]] std::uint64_t creationOrder() const { return order_; }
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
    std::size_t classId_ = 0;
    std::uint64_t order_ = 0;
    unsigned hooks_ = kUpdate | kFixedUpdate | kLateUpdate;
    bool enabled_ = true;
    // onEnable with its bookkeeping: every path that enables a component comes through here.
    void callOnEnable();
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool destroying_ = false;
    bool listedActive_ = false;  // in the scene's list of its class active in the hierarchy
    std::size_t sceneIndex_ = 0;  // its place in the scene's list of every component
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

// The number of a concrete component class (from 1); the first call for a class gives it the next.
[[nodiscard]] std::size_t classIdOf(const std::type_info& type);
// The run's next creation number (objects and components share the count).
[[nodiscard]] std::uint64_t nextCreationOrder();
// The last creation number given: everything made so far is at or below it.
[[nodiscard]] std::uint64_t lastCreationOrder();

namespace internal {
// Whether components of a class are T: dynamic_cast answers once per class and the answer is
// kept, so lookups by type cost an index, not a cast (the engine's finds run every frame).
template <class T>
bool isA(const Component* c) {
    static std::vector<signed char> answers;  // by class id: 0 not asked yet, 1 yes, -1 no
    const std::size_t id = c->classId();
    if (id == 0) return dynamic_cast<const T*>(c) != nullptr;  // not attached yet: no class id
    if (id >= answers.size()) answers.resize(id + 1, 0);
    if (answers[id] == 0) answers[id] = dynamic_cast<const T*>(c) ? 1 : -1;
    return answers[id] > 0;
}
}  // namespace internal

// The component as a T, or nullptr. For T outside the component tree (an interface a
// component may implement) this is dynamic_cast itself.
template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return internal::isA<T>(c) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
}
template <class T>
const T* componentAs(const Component* c) {
    return componentAs<T>(const_cast<Component*>(c));
}

}  // namespace platform
