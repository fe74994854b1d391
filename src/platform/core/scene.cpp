/*
 * Owns the scene's objects and keeps pointer lists beside them, by class, by tag and by update
 * hook. Objects and components enter through create and registerComponent, or in bulk when
 * adoptAll takes over a staging scene; runLifecycle then wakes what waits. Leaving takes two
 * stages: destroyNow and destroyComponentNow run the hooks and mark, and sweep later unlinks and
 * frees. The class and tag lists stay in creationOrder, which the merges and binary searches
 * depend on, and sceneIndex_ must match a member's place in objects_ or components_.
 */
#include "platform/core/scene.hpp"

#include <algorithm>
#include <span>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject& obj = *objects_.back();
    obj.sceneIndex_ = objects_.size() - 1;
    byTag_[obj.tag_].push_back(&obj);
    if (parent) {
        obj.transform_.parent_ = parent;
        parent->children_.push_back(&obj.transform_);
    } else {
        roots_.push_back(&obj.transform_);
    }
    return obj;
}

namespace {

// Puts `object` into a list kept in scene order (it is nearly always the last).
template <class T>
void insertInOrder(std::vector<T*>& list, T* object) {
    const auto at = std::upper_bound(list.begin(), list.end(), object, [](const T* a, const T* b) {
        return a->creationOrder() < b->creationOrder();
    });
    list.insert(at, object);
}

// Appends `more` to `list`, both in scene order, keeping the whole in scene order.
template <class T>
void mergeInOrder(std::vector<T*>& list, const std::vector<T*>& more) {
    const auto middle = list.insert(list.end(), more.begin(), more.end());
    std::inplace_merge(list.begin(), middle, list.end(), [](const T* a, const T* b) {
        return a->creationOrder() < b->creationOrder();
    });
}

}  // namespace

// A component enters components_ and its class list whatever its state, but joins the active list
// only in a live scene with its object active. A scene that is not live queues it in unawoken_ for
// runLifecycle.
void Scene::registerComponent(Component& c) {
    c.sceneIndex_ = components_.size();
    components_.push_back(&c);
    if (c.classId_ >= byClass_.size()) byClass_.resize(c.classId_ + 1);
    insertInOrder(byClass_[c.classId_], &c);
    if (live_ && c.gameObject().activeInHierarchy()) {
        if (c.classId_ >= activeByClass_.size()) activeByClass_.resize(c.classId_ + 1);
        insertInOrder(activeByClass_[c.classId_], &c);
        c.listedActive_ = true;
    }
    for (Component::Hook hook : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate})
        if (c.hooks() & hook) hooked_[hookSlot(hook)].push_back(&c);
    if (!live_) unawoken_.push_back(&c);
}

// Sorting by class first gives one run per class, so each active list is merged once: classes 2,
// 1, 2 become the runs 1 and 2, 2. The components must not be listed yet, since the merge keeps
// duplicates.
void Scene::listActive(std::vector<Component*> batch) {
    std::sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        return a->classId_ != b->classId_ ? a->classId_ < b->classId_ : a->order_ < b->order_;
    });
    for (auto from = batch.begin(); from != batch.end();) {
        const size_t id = (*from)->classId_;
        const auto to = std::find_if(from, batch.end(), [id](const Component* c) { return c->classId_ != id; });
        for (auto it = from; it != to; ++it) (*it)->listedActive_ = true;
        if (id >= activeByClass_.size()) activeByClass_.resize(id + 1);
        mergeInOrder(activeByClass_[id], std::vector<Component*>(from, to));
        from = to;
    }
}

// Walks the subtree with its own stack and collects the components whose listedActive_ differs
// from the new state, so a repeated call changes nothing. When switched on they are merged in by
// listActive; when switched off they are flagged first, then filtered out class by class.
void Scene::activityChanged(GameObject& root, bool nowActive) {
    std::vector<Component*> changed;
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject& object = *pending.back();
        pending.pop_back();
        for (const auto& c : object.components_)
            if (!c->destroying_ && c->listedActive_ != nowActive) changed.push_back(c.get());
        // A child switched off itself stays as it was.
        for (Transform* child : object.transform_.children_)
            if (child->owner_.activeSelf_) pending.push_back(&child->owner_);
    }
    if (nowActive) {
        listActive(std::move(changed));
        return;
    }
    std::vector<size_t> classes;
    for (Component* c : changed) {
        c->listedActive_ = false;
        classes.push_back(c->classId_);
    }
    // With duplicates gone, three components of one class cost one pass over its list, not three.
    // The index is in range because listing a component made activeByClass_ long enough for its
    // class.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    for (size_t id : classes) std::erase_if(activeByClass_[id], [](const Component* c) { return !c->listedActive_; });
}

// Must run after tag_ has changed, as the new list is looked up by it. The old list may stay
// behind empty, which the tag finds accept.
void Scene::retagged(GameObject& object, const std::string& oldTag) {
    if (auto it = byTag_.find(oldTag); it != byTag_.end()) std::erase(it->second, &object);
    insertInOrder(byTag_[object.tag_], &object);
}

std::vector<Component*> Scene::takeStartsDue() {
    // The list is taken whole, so starts queued while the caller works through this batch wait for
    // the next call. A component queued twice is returned once, because sorting brings its entries
    // together for unique.
    std::vector<Component*> due = std::move(startsDue_);
    startsDue_.clear();
    std::sort(due.begin(), due.end(), earlierMade);
    due.erase(std::unique(due.begin(), due.end()), due.end());
    return due;
}

void Scene::addRoot(GameObject& object) { roots_.push_back(&object.transform_); }

void Scene::removeRoot(GameObject& object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object.transform_), roots_.end());
}

// Pointers to staged objects stay valid because the unique_ptrs move and the objects do not.
// Places in objects_ and components_ are given anew, while the class and tag lists are merged by
// creationOrder, which holds even if some staged members are older than ones here.
void Scene::adoptAll(Scene& staging) {
    for (auto& obj : staging.objects_) {
        if (!obj) continue;
        obj->scene_ = this;
        obj->sceneIndex_ = objects_.size();
        objects_.push_back(std::move(obj));
    }
    roots_.insert(roots_.end(), staging.roots_.begin(), staging.roots_.end());
    for (Component* c : staging.components_) {
        if (!c) continue;
        c->sceneIndex_ = components_.size();
        components_.push_back(c);
    }
    doomed_.insert(doomed_.end(), staging.doomed_.begin(), staging.doomed_.end());
    doomedObjects_.insert(doomedObjects_.end(), staging.doomedObjects_.begin(), staging.doomedObjects_.end());
    for (size_t i = 0; i < hooked_.size(); ++i) {
        hooked_[i].insert(hooked_[i].end(), staging.hooked_[i].begin(), staging.hooked_[i].end());
        staging.hooked_[i].clear();
    }
    if (byClass_.size() < staging.byClass_.size()) byClass_.resize(staging.byClass_.size());
    for (size_t i = 0; i < staging.byClass_.size(); ++i) mergeInOrder(byClass_[i], staging.byClass_[i]);
    for (const auto& [tag, objects] : staging.byTag_) mergeInOrder(byTag_[tag], objects);
    if (live_) {
        std::vector<Component*> active;
        for (Component* c : staging.components_)
            if (!c->destroying_ && c->gameObject().activeInHierarchy()) active.push_back(c);
        listActive(std::move(active));
    }
    unawoken_.insert(unawoken_.end(), staging.unawoken_.begin(), staging.unawoken_.end());
    startsDue_.insert(startsDue_.end(), staging.startsDue_.begin(), staging.startsDue_.end());
    staging.objects_.clear();
    staging.roots_.clear();
    staging.components_.clear();
    staging.deadObjects_ = staging.deadComponents_ = 0;
    staging.doomed_.clear();
    staging.doomedObjects_.clear();
    staging.byClass_.clear();
    staging.byTag_.clear();
    staging.unawoken_.clear();
    staging.startsDue_.clear();
}

// A hook may instantiate, and in a live scene that calls this again from the inside: the inner run
// skips what is already awoken, wakes the rest and clears the list, so the outer loop then ends.
// Components on inactive objects are passed over and dropped from the list too.
void Scene::runLifecycle() {
    // The list may grow while we walk it: awake can instantiate.
    for (size_t i = 0; i < unawoken_.size(); ++i) {
        Component& c = *unawoken_[i];
        GameObject& obj = c.gameObject();
        if (c.destroying_ || c.awoken_ || !obj.activeInHierarchy()) continue;
        c.awoken_ = true;
        c.awake();
        // awake may have disabled the component, switched its object off or destroyed it, so the
        // state is read again before onEnable.
        if (c.enabled_ && !c.enableCalled_ && obj.activeInHierarchy() && !c.destroying_) {
            c.callOnEnable();
        }
    }
    unawoken_.clear();
}

// ---- instantiate -------------------------------------------------------------------------------

namespace {

using RefMap = std::vector<std::pair<const Object*, Object*>>;

Object* mapped(const RefMap& map, Object* original) {
    for (const auto& [from, to] : map)
        if (from == original) return to;
    return nullptr;
}

// Points references at copies where the original target was copied too.
void remapField(const FieldType& type, void* field, const RefMap& map) {
    // A reference into the copied tree moves to the copy, and one that points outside keeps its
    // target: a cloned door refers to its own handle but to the same player. Lists recurse by
    // element, so lists within lists are reached too.
    switch (type.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::TransformRef:
        case FieldKind::ComponentRef:
            if (Object* to = mapped(map, type.getRef(field))) type.setRef(field, to);
            break;
        case FieldKind::List:
            for (size_t i = 0, n = type.size(field); i < n; ++i) remapField(*type.element, type.at(field, i), map);
            break;
        case FieldKind::Event:
            for (EventCall& call : static_cast<Event*>(field)->calls) {
                if (Object* to = mapped(map, call.target.get())) call.target.reset(static_cast<GameObject*>(to));
                if (auto* arg = std::get_if<Ref<GameObject>>(&call.arg))
                    if (Object* to = mapped(map, arg->get())) arg->reset(static_cast<GameObject*>(to));
            }
            break;
        default: break;
    }
}

}  // namespace

// Adds a pair to the map for each object, transform and component copied. The copied fields still
// refer to the originals; instantiateAt redirects them once the map is complete.
GameObject& Scene::cloneTree(const GameObject& original, Transform* parent, RefMap& map) {
    GameObject& copy = create(original.name_, parent);
    copy.setTag(original.tag_);
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    map.emplace_back(&original, &copy);
    map.emplace_back(&original.transform_, &copy.transform_);
    for (const auto& c : original.components_) {
        const TypeInfo* type = c->type_;
        if (c->destroying_) continue;
        if (!type || !type->create) {
            debugLog("instantiate: an unregistered component on '" + original.name_ + "' is not copied");
            continue;
        }
        Component& cc = copy.attach(type->create(), type->hooks);
        cc.enabled_ = c->enabled_;
        for (const FieldInfo& f : type->fields) f.type->copy(f.address(cc), f.address(*c));
        map.emplace_back(c.get(), &cc);
    }
    for (Transform* child : original.transform_.children_) cloneTree(child->gameObject(), &copy.transform_, map);
    return copy;
}

GameObject& Scene::instantiate(const GameObject& original, Transform* parent) {
    return instantiateAt(original, parent, nullptr, nullptr);
}

GameObject& Scene::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    return instantiateAt(original, parent, &position, &rotation);
}

// The steps depend on their order: clone, redirect references, attach to the parent, adopt, place,
// wake. With a null position or rotation the copy keeps the original's local value, now measured
// from the new parent.
GameObject& Scene::instantiateAt(const GameObject& original, Transform* parent, const Vec3* position,
                                 const Quat* rotation) {
    // Build in a staging scene so that no hook sees a half-copied tree; place the copy before
    // its hooks run, as if it had been made there.
    Scene staging(false);
    RefMap map;
    GameObject& root = staging.cloneTree(original, nullptr, map);
    // Waits for the whole tree, because a component may refer to an object cloned after it. The
    // map also holds objects and transforms, which the cast passes over.
    for (const auto& [from, to] : map)
        if (auto* c = dynamic_cast<Component*>(to))
            for (const FieldInfo& f : c->type_->fields) remapField(*f.type, f.address(*c), map);
    // Under its parent before it is adopted, so that it comes in as active as the parent is.
    if (parent) {
        // Off the staging roots first, or adoptAll would list a parented copy among this scene's
        // roots.
        staging.removeRoot(root);
        root.transform_.parent_ = parent;
        root.transform_.moved();
        parent->children_.push_back(&root.transform_);
    }
    adoptAll(staging);
    if (position) root.transform_.setPosition(*position);
    if (rotation) root.transform_.setRotation(*rotation);
    // A copy made into a staging scene (the loader placing a prefab) wakes when that is adopted.
    if (live_) runLifecycle();
    return root;
}

// ---- destroy -----------------------------------------------------------------------------------

void Scene::destroy(GameObject& object, float delay) {
    pendingDestroys_.push_back({&object, nullptr, double(engine().time().time) + std::max(0.0f, delay)});
}

void Scene::destroy(Component& component, float delay) {
    pendingDestroys_.push_back({nullptr, &component, double(engine().time().time) + std::max(0.0f, delay)});
}

// The mark goes on the top of the tree because unloadNonPersistent looks at roots alone, so
// keeping a child keeps its whole tree.
void Scene::dontDestroyOnLoad(GameObject& object) {
    object.transform_.root()->gameObject().persistent_ = true;
}

// onDisable runs only if enableCalled_ is set, and before onDestroy, which runs only for a
// component that was awoken. The component is then marked and queued but not freed, so pointers to
// it stay good until sweep.
void Scene::destroyComponentNow(Component& c) {
    if (c.destroying_) return;
    if (live_) {
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.onDisable();
        }
        if (c.awoken_) c.onDestroy();
        engine().scheduler().stopAll(c);
        engine().scheduler().cancelInvoke(c, "");
    }
    c.destroying_ = true;
    doomed_.push_back(&c);
}

// The object's own components go first, while its children are still unmarked by this call, then
// each child's tree, then the object. The loops go by index and read the size afresh, because a
// hook may add components or children.
void Scene::destroyNow(GameObject& object) {
    if (object.destroying_) return;
    for (size_t i = 0; i < object.components_.size(); ++i) destroyComponentNow(*object.components_[i]);
    for (size_t i = 0; i < object.transform_.children_.size(); ++i)
        destroyNow(object.transform_.children_[i]->gameObject());
    object.destroying_ = true;
    doomedObjects_.push_back(&object);
}

void Scene::flushDestroys() {
    if (!pendingDestroys_.empty()) {
        const double now = engine().time().time;
        // Due entries are moved out before a hook runs, since hooks may call destroy and grow
        // pendingDestroys_; what they add waits for a later flush. The small margin keeps rounding
        // in the time sum from delaying an entry.
        std::vector<PendingDestroy> due;
        std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
            if (p.due > now + 1e-6) return false;
            due.push_back(std::move(p));
            return true;
        });
        for (auto& p : due) {
            if (GameObject* o = p.object.get()) destroyNow(*o);
            if (Component* c = p.component.get()) destroyComponentNow(*c);
        }
    }
    if (!doomed_.empty() || !doomedObjects_.empty()) sweep();
}

namespace {
template <class T>
void sortUnique(std::vector<T>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Takes `gone` out of `list`, both in scene order: the few found one by one by their place, the
// many (a scene unloading) in one pass over the list.
template <class T>
void removeInOrder(std::vector<T*>& list, std::span<T* const> gone) {
    const auto earlier = [](const T* a, const T* b) { return a->creationOrder() < b->creationOrder(); };
    // Taking 5 from 100 uses the binary search, as 80 is below 100, but 10 gives 160 and takes the
    // single pass. That pass goes by destroying(), so the marks must be set beforehand.
    if (gone.size() * 16 < list.size()) {
        for (T* t : gone)
            if (auto at = std::lower_bound(list.begin(), list.end(), t, earlier); at != list.end() && *at == t) list.erase(at);
        return;
    }
    std::erase_if(list, [](const T* t) { return t->destroying(); });
}

// Calls f(key, run) for each run of `items` with one key, after sorting them by key, then scene order.
template <class T, class Key, class F>
void forEachRun(std::vector<T*>& items, Key key, F&& f) {
    std::sort(items.begin(), items.end(), [&](const T* a, const T* b) {
        return key(a) != key(b) ? key(a) < key(b) : a->creationOrder() < b->creationOrder();
    });
    for (auto from = items.begin(); from != items.end();) {
        const auto to = std::find_if(from, items.end(), [&](const T* t) { return key(t) != key(*from); });
        f(key(*from), std::span<T* const>(std::to_address(from), size_t(to - from)));
        from = to;
    }
}
}  // namespace

void Scene::sweep() {
    // Nothing is freed until every hook above has run. Only the lists that hold something
    // destroyed are compacted; the scene's lists of everything have the entries cleared.
    std::vector<Component*> doomed = std::exchange(doomed_, {});
    std::vector<GameObject*> doomedObjects = std::exchange(doomedObjects_, {});
    const auto goes = [](const Component* c) { return c->destroying_; };
    std::vector<GameObject*> owners;  // that stay, losing a component
    // Gathers the hook bits of the doomed components, so that update lists none of them was in are
    // left alone.
    unsigned hooks = 0;
    for (Component* c : doomed) {
        hooks |= c->hooks_;
        if (!c->owner_->destroying_) owners.push_back(c->owner_);
    }
    sortUnique(owners);
    forEachRun(doomed, [](const Component* c) { return c->classId_; }, [&](size_t id, std::span<Component* const> run) {
        removeInOrder(byClass_[id], run);
        if (id < activeByClass_.size()) removeInOrder(activeByClass_[id], run);
    });
    // The frame walks these lists anyway.
    for (Component::Hook hook : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate})
        if (hooks & hook) std::erase_if(hooked_[hookSlot(hook)], goes);
    std::erase_if(unawoken_, goes);
    std::erase_if(startsDue_, goes);

    std::vector<Transform*> roots;
    // Only the top of a destroyed tree needs unlinking, from roots_ or from a parent that stays;
    // links inside the tree go with it.
    for (GameObject* o : doomedObjects) {
        if (!o->transform_.parent_) roots.push_back(&o->transform_);
        else if (!o->transform_.parent_->owner_.destroying_) o->detachFromParent();
    }
    forEachRun(doomedObjects, [](const GameObject* o) -> const std::string& { return o->tag_; },
               [&](const std::string& tag, std::span<GameObject* const> run) {
                   if (auto it = byTag_.find(tag); it != byTag_.end()) removeInOrder(it->second, run);
               });
    // Roots are in the order they became roots: a few recent ones are near the end.
    if (roots.size() * 16 < roots_.size()) {
        // The base() of a reverse iterator points one past its element, so next(at).base() is the
        // forward iterator to erase.
        for (Transform* t : roots)
            if (auto at = std::find(roots_.rbegin(), roots_.rend(), t); at != roots_.rend()) roots_.erase(std::next(at).base());
    } else if (!roots.empty()) {
        std::erase_if(roots_, [](Transform* t) { return t->owner_.destroying_; });
    }

    // The places are read and cleared while the components still exist; the erase on owners and
    // the reset of objects_ below free them.
    for (Component* c : doomed) components_[c->sceneIndex_] = nullptr;
    deadComponents_ += doomed.size();
    for (GameObject* o : owners) std::erase_if(o->components_, [](const auto& c) { return c->destroying_; });
    deadObjects_ += doomedObjects.size();
    for (GameObject* o : doomedObjects) objects_[o->sceneIndex_].reset();  // with its components
    // The nulls go once they are most of a list, and what stays is renumbered.
    const auto compactIfSparse = []<class T>(std::vector<T>& list, size_t& dead) {
        // With 100 entries, 50 dead ones stay and 51 bring on the compaction, so its cost is
        // spread over many destroys. sceneIndex_ is rewritten at once, because the next sweep
        // clears entries by it.
        if (dead * 2 <= list.size()) return;
        std::erase_if(list, [](const T& e) { return e == nullptr; });
        for (size_t i = 0; i < list.size(); ++i) list[i]->sceneIndex_ = i;
        dead = 0;
    };
    compactIfSparse(components_, deadComponents_);
    compactIfSparse(objects_, deadObjects_);
}

// Works from a copy, because the hooks that destroyNow runs may change roots_. The flush also
// carries out delayed destroys that are due.
void Scene::unloadNonPersistent() {
    const auto roots = roots_;
    for (Transform* t : roots)
        if (!t->owner_.persistent_) destroyNow(t->owner_);
    flushDestroys();
}

// Takes persistent trees as well. Delayed destroys are dropped first, so the flush goes straight
// to sweep without asking the engine for the time.
void Scene::destroyAll() {
    const auto roots = roots_;
    for (Transform* t : roots) destroyNow(t->owner_);
    pendingDestroys_.clear();
    flushDestroys();
}

// ---- finds -------------------------------------------------------------------------------------

GameObject* Scene::find(std::string_view name) const {
    // findPath also returns inactive objects, so activity is checked here, and an inactive first
    // match gives null. Plain names are compared through objects_, children included, past the
    // nulls that sweep leaves.
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (const auto& o : objects_)
        if (o && !o->destroying_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// For "World/Door/Handle" the root must be named World, and its transform looks up "Door/Handle".
// Roots may share a name, so a failed lookup moves on to the next one.
GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* r : roots_) {
        if (r->owner_.destroying_ || r->owner_.name_ != first) continue;
        if (slash == std::string_view::npos) return &r->owner_;
        if (Transform* t = r->find(path.substr(slash + 1))) return &t->owner_;
    }
    return nullptr;
}

// Reads one tag's list instead of the whole scene and returns its first active object in scene
// order. Objects marked but not yet swept are still listed, hence the destroying_ check.
GameObject* Scene::findWithTag(std::string_view tag) const {
    const auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (!o->destroying_ && o->activeInHierarchy()) return o;
    return nullptr;
}

// The result is a separate vector in scene order, so the caller may create, retag or destroy while
// walking it; the pointers hold until a sweep frees their objects.
std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    const auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (GameObject* o : it->second)
        if (!o->destroying_ && o->activeInHierarchy()) out.push_back(o);
    return out;
}

}  // namespace platform
