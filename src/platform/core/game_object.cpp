/*
 * Keeps the awake, enable and disable hooks of a scene object's components in step with its
 * activity in the hierarchy. A switch goes from setActive through hierarchyActivityChanged, which
 * compares before and after, to propagateActivity, which walks the components and then the
 * children. A component attached to an object already active gets the same awake-then-enable steps
 * at once. Hooks run here only while the object is live.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), order_(nextCreationOrder()), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    if (scene_) scene_->retagged(*this, old);
}

bool GameObject::live() const { return scene_ && scene_->live() && !destroying_; }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the flag flips. Under an inactive parent the answer is false both before and
    // after, so the flag is stored but no hook runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    hierarchyActivityChanged(wasActive);
}

void GameObject::hierarchyActivityChanged(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    // The finds' lists first: the hooks below may look for what just switched on.
    if (live()) scene_->activityChanged(*this, now);
    propagateActivity(now);
}

void GameObject::propagateActivity(bool nowActive) {
    if (!live()) return;
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (nowActive) {
            if (!activeInHierarchy()) return;  // a hook switched us off again
            if (!c.awoken_) {
                // Set before the call, so that a switch off and on from inside awake cannot run
                // awake twice.
                c.awoken_ = true;
                c.awake();
            }
            // Checked after awake, which may have changed any of these.
            if (c.enabled_ && !c.enableCalled_ && activeInHierarchy()) {
                c.callOnEnable();
            }
        } else {
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
            // Outside the check above, so a disabled component's sequences stop too when its
            // object goes inactive.
            engine().scheduler().stopAll(c);
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child switched off by its own flag was inactive before and stays so, and its subtree
        // with it.
        if (child.activeSelf_ && !child.destroying_) child.propagateActivity(nowActive);
    }
}

Component& GameObject::attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component& c = *component;
    c.owner_ = this;
    // The type is set before awake runs, since getComponent by name depends on it.
    c.type_ = findType(typeid(c));
    c.classId_ = classIdOf(typeid(c));
    c.order_ = nextCreationOrder();
    c.hooks_ = hooks;
    components_.push_back(std::move(component));
    scene_->registerComponent(c);
    if (live() && activeInHierarchy()) {
        c.awoken_ = true;
        c.awake();
        if (c.enabled_ && !c.enableCalled_ && activeInHierarchy() && !c.destroying_) {
            c.callOnEnable();
        }
    }
    return c;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* type = findType(typeName);
    if (!type || !type->create) return nullptr;
    return &attach(type->create(), type->hooks);
}

// An exact type name wins over a derived type, whatever the order: with a derived component at
// index 0 and one of the named type at index 1, index 1 is returned.
Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroying_ && c->type_ && c->type_->name == typeName) return c.get();
    // A base type's name finds a derived component too.
    if (const TypeInfo* wanted = findType(typeName))
        for (const auto& c : components_)
            if (!c->destroying_ && wanted->isInstance(c.get())) return c.get();
    return nullptr;
}

void GameObject::detachFromParent() {
    if (transform_.parent_) {
        // A parented object is in its parent's child list, a parentless one among the scene's
        // roots; erasing keeps the siblings' order.
        auto& list = transform_.parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), &transform_), list.end());
        transform_.parent_ = nullptr;
    } else if (scene_) {
        scene_->removeRoot(*this);
    }
}

const std::vector<Transform*>& GameObject::sceneRoots() const { return scene_->roots_; }
std::vector<Transform*>& GameObject::sceneRootsMutable() { return scene_->roots_; }

}  // namespace platform
