/*
 * Each Object makes a small shared Life record that points back at it, and a Ref keeps its
 * target's raw pointer beside a share of that record, so the record can outlive the object and
 * tell the Ref to stop handing the pointer out.
 */
#pragma once
// Identity for scene objects and components, and Ref<T>: a reference that reads as null once
// its target is destroyed, so a field never dangles.
#include <memory>

namespace platform {

class Object {
public:
    Object() : life_(std::make_shared<Life>(Life{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = nullptr; }

    struct Life {
        Object* alive;
    };
    [[nodiscard]] const std::shared_ptr<Life>& life() const { return life_; }

private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        reset(other.get());
    }

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->life() : nullptr;
    }
    // ptr_ may be stale, so it is returned only while the record still names a living object. The
    // comparisons and conversions go through here, which makes a Ref to a destroyed target equal
    // to null.
    [[nodiscard]] T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace platform
