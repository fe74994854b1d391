#pragma once
// Every loaded scene object, with creation, copying, destruction and the finds that
// components use. Survivors of earlier scenes live here too.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/game_object.hpp"

namespace platform {

class Scene {
public:
    // A live scene runs lifecycle hooks; a staging one (the loader's, prefab templates') holds
    // objects that no hook sees until they are adopted or copied into the live scene.
    explicit Scene(bool live = true) : live_(live) {}
    [[nodiscard]] bool live() const { return live_; }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object (awake/onEnable of components added later run at once).
    GameObject& create(std::string name, Transform* parent = nullptr);
    // A copy of `original` and its children (in or out of the scene), with references inside
    // the copied tree pointing at the copies. Lifecycle runs as for a loaded object.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Moves every object of a staging scene into this one. Lifecycle is deferred to
    // runLifecycle so that a whole scene's awake/onEnable run before any start.
    void adoptAll(Scene& staging);
    // awake (and onEnable where enabled) for every component adopted but not yet awoken.
    void runLifecycle();

    // At the end of this frame, or after `delay` seconds of game time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // Keeps a root object (and its children) through scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Active objects only; the first in scene order wins.
    [[nodiscard]] GameObject* find(std::string_view name) const;
    // A path from a root: "Canvas/PausePanel/Resume". Inactive objects are found too.
    [[nodiscard]] GameObject* findPath(std::string_view path) const;
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // These look only at the classes that are a T, and without includeInactive only at those of
    // their components that are active in the hierarchy, so they cost what they find, not the
    // scene: switched-off objects are never visited.
    template <class T>
    [[nodiscard]] T* findObjectOfType(bool includeInactive = false) const {
        Component* first = nullptr;
        forEachClassOf<T>(includeInactive, [&](const std::vector<Component*>& list) {
            for (Component* c : list) {
                if (first && c->order_ > first->order_) break;
                if (visible(*c, includeInactive)) {
                    first = c;
                    break;
                }
            }
        });
        return static_cast<T*>(first);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<Component*> found;
        int classes = 0;
        forEachClassOf<T>(includeInactive, [&](const std::vector<Component*>& list) {
            ++classes;
            for (Component* c : list)
                if (visible(*c, includeInactive)) found.push_back(c);
        });
        if (classes > 1) std::sort(found.begin(), found.end(), earlierMade);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(static_cast<T*>(c));
        return out;
    }

    [[nodiscard]] const std::vector<Transform*>& roots() const { return roots_; }
    // Every live component in creation order; an entry is null where one was destroyed.
    [[nodiscard]] const std::vector<Component*>& components() const { return components_; }
    [[nodiscard]] size_t objectCount() const { return objects_.size() - deadObjects_; }

private:
    // The engine's side: the frame, scene loads and exit.
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class Component;

    // Those with a per-frame hook (Component::kUpdate, kFixedUpdate or kLateUpdate), in creation
    // order: the frame walks these, not the many components that have none.
    [[nodiscard]] const std::vector<Component*>& componentsWithHook(Component::Hook hook) const {
        return hooked_[hookSlot(hook)];
    }
    void flushDestroys();                 // end of frame: destroys whose time has come
    void sweep();                         // frees what was destroyed, visiting only that
    void unloadNonPersistent();           // a scene load: every object not kept is destroyed now
    void destroyAll();                    // app exit
    void registerComponent(Component& c);
    // A component not yet started was enabled: the frame's starts take these in scene order.
    void markStartDue(Component& c) { startsDue_.push_back(&c); }
    [[nodiscard]] std::vector<Component*> takeStartsDue();
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& c);
    // Of a list that forEachClassOf gave: the active lists need no look up the parents.
    [[nodiscard]] bool visible(const Component& c, bool includeInactive) const {
        return !c.destroying_ && (includeInactive || c.listedActive_ || (!live_ && c.gameObject().activeInHierarchy()));
    }
    [[nodiscard]] static bool earlierMade(const Component* a, const Component* b) { return a->order_ < b->order_; }
    // Calls f with the list of every class whose components are T and that has any: all of them,
    // or in a live scene without includeInactive those active in the hierarchy.
    template <class T, class F>
    void forEachClassOf(bool includeInactive, F&& f) const {
        ClassSieve& sieve = sieveOf<T>();
        settle<T>(sieve);
        const auto& lists = includeInactive || !live_ ? byClass_ : activeByClass_;
        for (const size_t id : sieve.matching)
            if (id < lists.size() && !lists[id].empty()) f(lists[id]);
    }
    // Which class ids are Ts, for every scene: a class is settled the first time a find of T
    // sees one of its components (what it is takes an instance to tell), so a find walks the
    // classes of T and those it has not met yet, not the hundred-odd classes of the game.
    struct ClassSieve {
        std::vector<size_t> matching;   // ascending
        std::vector<size_t> unsettled;  // none of its components seen yet
        size_t scanned = 0;             // ids below it are in one of the two
    };
    template <class T>
    [[nodiscard]] static ClassSieve& sieveOf() {
        static ClassSieve sieve;
        return sieve;
    }
    template <class T>
    void settle(ClassSieve& sieve) const {
        for (; sieve.scanned < byClass_.size(); ++sieve.scanned) sieve.unsettled.push_back(sieve.scanned);
        std::erase_if(sieve.unsettled, [&](size_t id) {
            if (id >= byClass_.size() || byClass_[id].empty()) return false;
            if (componentAs<T>(byClass_[id].front()))
                sieve.matching.insert(std::upper_bound(sieve.matching.begin(), sieve.matching.end(), id), id);
            return true;
        });
    }
    // Keeps the active lists as `root` (and what below it follows it) switches on or off.
    void activityChanged(GameObject& root, bool nowActive);
    void listActive(std::vector<Component*> batch);
    void retagged(GameObject& object, const std::string& oldTag);
    [[nodiscard]] static size_t hookSlot(Component::Hook hook) {
        return hook == Component::kUpdate ? 0 : hook == Component::kFixedUpdate ? 1 : 2;
    }
    GameObject& cloneTree(const GameObject& original, Transform* parent,
                          std::vector<std::pair<const Object*, Object*>>& map);
    GameObject& instantiateAt(const GameObject& original, Transform* parent, const Vec3* position,
                              const Quat* rotation);

    // Both in creation order, with a null where one was destroyed until the nulls are most of
    // the list: a destroy clears its own entry instead of compacting the list.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    size_t deadObjects_ = 0;
    size_t deadComponents_ = 0;
    // Destroyed since the last sweep: what the sweep takes out of the lists and frees.
    std::vector<Component*> doomed_;
    std::vector<GameObject*> doomedObjects_;
    std::array<std::vector<Component*>, 3> hooked_;  // by hookSlot
    std::vector<std::vector<Component*>> byClass_;    // by class id, each in scene order
    // The same, of a live scene, holding only components whose object is active in the hierarchy.
    std::vector<std::vector<Component*>> activeByClass_;
    std::map<std::string, std::vector<GameObject*>, std::less<>> byTag_;  // each in scene order
    std::vector<Component*> unawoken_;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Component*> startsDue_;
    bool live_;
};

}  // namespace platform
