#pragma once
// A scene object: name, tag, layer, active flag, a transform and a list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace platform {

class Scene;

class GameObject : public Object {
public:
    // Objects are made by a Scene (create, instantiate, the loader).
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    [[nodiscard]] bool compareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void setActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Scene* scene() const { return scene_; }
    // When the object was made, counted over the whole run: scene order.
    [[nodiscard]] std::uint64_t creationOrder() const { return order_; }
    // In the live scene, where hooks run (not a staging or template scene).
    [[nodiscard]] bool live() const;
    // True once destroy has been asked for (the object goes at the end of the frame).
    [[nodiscard]] bool destroying() const { return destroying_; }

    template <class T>
    T& addComponent() {
        return static_cast<T&>(attach(std::make_unique<T>(), hookMaskOf<T>()));
    }
    // Adds a component of a registered type by name; nullptr if the name is unknown.
    Component* addComponent(std::string_view typeName);
    // Takes ownership; on an object active in a scene, awake and onEnable run at once.
    Component& attach(std::unique_ptr<Component> component, unsigned hooks);

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    [[nodiscard]] T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroying()) out.push_back(t);
        return out;
    }
    // By registered type name (what scene files and events use).
    [[nodiscard]] Component* getComponent(std::string_view typeName) const;

    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    [[nodiscard]] T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().collectInChildren<T>(out, includeInactive);
    }
    void detachFromParent();
    // Calls onEnable/onDisable (and awake) down the tree where the hierarchy activity changed.
    void hierarchyActivityChanged(bool wasActive);
    void propagateActivity(bool nowActive);
    [[nodiscard]] const std::vector<Transform*>& sceneRoots() const;
    [[nodiscard]] std::vector<Transform*>& sceneRootsMutable();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool persistent_ = false;  // survives scene loads
    Scene* scene_;
    std::uint64_t order_;
    std::size_t sceneIndex_ = 0;  // its place in the scene's list of objects
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Scene fields that name an object are optional: these leave an unset reference alone.
inline void show(const Ref<GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}
[[nodiscard]] inline bool shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace platform
