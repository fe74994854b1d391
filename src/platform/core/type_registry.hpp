/*
 * Turns C++ member pointers into run-time tables, so that code holding only a Component& and a
 * name can reach fields and call functions. registerComponent<T> makes the TypeInfo entry, sets
 * its basic data and lets T::describe add the rest through a Describe<T>. To use a field, call
 * FieldInfo::address on the component, then pass the resulting void* to the functions of that
 * field's FieldType. Those functions cast the pointer back unchecked, so an address must always go
 * with its own FieldType. SKYRAMP_COMPONENT runs the registration during static initialisation.
 */
#pragma once
// Reflection: each component type describes its fields, operations, sequences and delayed calls
// once, in `static void describe(Describe<T>&)`, and registers its name with SKYRAMP_COMPONENT(T).
// Scene files fill fields through it; events, startSequence("Name") and invoke("Name") call by it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/animation_curve.hpp"
#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {

// A declaration is enough for the type comparisons below, but code that makes a field type for a
// Ref to one of these needs the full class, because typeid and dynamic_cast are applied to it.
class GameObject;
class Transform;

// Tells a generic reader which function pointers of a FieldType it may use. makeFieldType picks
// the kind from the member's C++ type at compile time.
enum class FieldKind {
    Bool, Int, Float, String, Vec2, Vec3, Vec4, Euler, Color, Enum, Curve,
    ObjectRef, TransformRef, ComponentRef, Prefab, Clip, Mesh, Material, Sprite, List, Event,
};

// Euler angles in degrees as a field kind of their own (scene files write [x, y, z]).
struct EulerAngles {
    Vec3 degrees{0, 0, 0};
    friend bool operator==(const EulerAngles&, const EulerAngles&) = default;
};

// How to read and write one C++ field type generically.
struct FieldType {
    // Decides which pointers below are set: Enum has getEnum and setEnum, the three reference
    // kinds have target, getRef and setRef, ComponentRef also has accepts, and List has element,
    // size, resize and at. The rest stay null.
    FieldKind kind;
    std::string name;                         // for messages: "float", "list of bool", ...
    // Set for every kind. Both pointers must address live objects of the same C++ type, since the
    // copy is a plain assignment between them.
    void (*copy)(void* dst, const void* src) = nullptr;
    // References (ObjectRef, TransformRef, ComponentRef).
    const std::type_info* target = nullptr;   // the referenced C++ type
    Object* (*getRef)(const void* field) = nullptr;
    bool (*setRef)(void* field, Object* target) = nullptr;   // false: wrong type for this field
    // ComponentRef: is this component of the wanted type?
    bool (*accepts)(const Component* c) = nullptr;
    // Enum: the value as an index into the field's names.
    int (*getEnum)(const void* field) = nullptr;
    // The number is cast to the enum with no range check, so the caller must pass a valid index.
    void (*setEnum)(void* field, int value) = nullptr;
    // List.
    const FieldType* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t n) = nullptr;
    // Needs i below size. The pointer leads into the vector's own storage, so fetch it again after
    // a resize, which may move the elements.
    void* (*at)(void* list, size_t i) = nullptr;
};

struct FieldInfo {
    std::string name;
    // Points at the one static FieldType shared by all fields of this C++ type, so it is not owned
    // here.
    const FieldType* type;
    // The component passed in must really be of the described type, because the closure casts it
    // with static_cast.
    std::function<void*(Component&)> address;
    std::vector<std::string> enumNames;       // Enum fields (and lists of them)
};

// The parameter a described method takes, worked out from its signature by Describe::method.
enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg;
    std::function<void(Component&, const EventArg&)> call;
};

// Everything known about one component type. registerType sets name and type, registerComponent
// sets create, isInstance and hooks, and the Describe calls fill the four containers. A type
// without a describe function keeps those empty.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    bool (*isInstance)(const Component*) = nullptr;
    unsigned hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // std::less<> lets findSequence and findCall search with a string_view without building a
    // string first.
    std::map<std::string, std::function<Sequence(Component&)>, std::less<>> sequences;
    std::map<std::string, std::function<void(Component&)>, std::less<>> calls;

    [[nodiscard]] const FieldInfo* findField(std::string_view n) const;
    [[nodiscard]] const MethodInfo* findMethod(std::string_view n) const;
    [[nodiscard]] const std::function<Sequence(Component&)>* findSequence(std::string_view n) const;
    [[nodiscard]] const std::function<void(Component&)>* findCall(std::string_view n) const;
};

// ---- field types -------------------------------------------------------------------------------

namespace internal {

// Restores the real type behind the two void pointers. Its address becomes FieldType::copy, so one
// function is made for each field type.
template <class M>
void copyValue(void* d, const void* s) {
    *static_cast<M*>(d) = *static_cast<const M*>(s);
}

// Recognises Ref<T> and exposes T as Target. Anything else takes this false default, which has no
// Target, so test value before using it.
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
// The same pattern for std::vector, giving the element type as Element.
template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

std::string describeComponentType(std::type_index t);

}  // namespace internal

// Declared ahead because the two templates call each other: makeFieldType needs this one for list
// elements, and this one calls makeFieldType to build its result.
template <class M>
const FieldType* fieldTypeOf();

namespace internal {

// Builds the table for M. Only the matching if constexpr branch is compiled, so each one may use
// operations that other types lack.
template <class M>
FieldType makeFieldType() {
    FieldType ft{};
    ft.copy = &copyValue<M>;
    // Assigning a whole new FieldType resets every member not listed, so copy has to be passed
    // back in here and in the similar branches.
    if constexpr (std::is_same_v<M, bool>) ft = {FieldKind::Bool, "bool", ft.copy};
    else if constexpr (std::is_enum_v<M>) {
        ft.kind = FieldKind::Enum;
        ft.name = "enum";
        ft.getEnum = [](const void* f) { return int(*static_cast<const M*>(f)); };
        ft.setEnum = [](void* f, int v) { *static_cast<M*>(f) = M(v); };
    } else if constexpr (std::is_same_v<M, int>) ft = {FieldKind::Int, "int", ft.copy};
    else if constexpr (std::is_same_v<M, float>) ft = {FieldKind::Float, "float", ft.copy};
    else if constexpr (std::is_same_v<M, std::string>) ft = {FieldKind::String, "string", ft.copy};
    else if constexpr (std::is_same_v<M, Vec2>) ft = {FieldKind::Vec2, "2-vector", ft.copy};
    else if constexpr (std::is_same_v<M, Vec3>) ft = {FieldKind::Vec3, "3-vector", ft.copy};
    else if constexpr (std::is_same_v<M, Vec4>) ft = {FieldKind::Vec4, "4-vector", ft.copy};
    else if constexpr (std::is_same_v<M, EulerAngles>) ft = {FieldKind::Euler, "euler angles", ft.copy};
    else if constexpr (std::is_same_v<M, Color>) ft = {FieldKind::Color, "colour", ft.copy};
    else if constexpr (std::is_same_v<M, AnimationCurve>) ft = {FieldKind::Curve, "curve", ft.copy};
    else if constexpr (std::is_same_v<M, Prefab>) ft = {FieldKind::Prefab, "prefab", ft.copy};
    else if constexpr (std::is_same_v<M, ClipName>) ft = {FieldKind::Clip, "clip name", ft.copy};
    else if constexpr (std::is_same_v<M, MeshName>) ft = {FieldKind::Mesh, "mesh name", ft.copy};
    else if constexpr (std::is_same_v<M, MaterialName>) ft = {FieldKind::Material, "material name", ft.copy};
    else if constexpr (std::is_same_v<M, SpriteName>) ft = {FieldKind::Sprite, "sprite name", ft.copy};
    else if constexpr (std::is_same_v<M, Event>) ft = {FieldKind::Event, "event", ft.copy};
    else if constexpr (IsRef<M>::value) {
        using T = typename IsRef<M>::Target;
        ft.target = &typeid(T);
        ft.getRef = [](const void* f) -> Object* { return static_cast<const M*>(f)->get(); };
        if constexpr (std::is_same_v<T, GameObject>) {
            ft.kind = FieldKind::ObjectRef;
            ft.name = "object reference";
        } else if constexpr (std::is_same_v<T, Transform>) {
            ft.kind = FieldKind::TransformRef;
            ft.name = "transform reference";
        } else {
            static_assert(std::is_base_of_v<Component, T>, "Ref fields hold objects, transforms or components");
            ft.kind = FieldKind::ComponentRef;
            ft.name = "component reference";
            // Lets a caller test a candidate component without touching the field. setRef does its
            // own check with dynamic_cast.
            ft.accepts = [](const Component* c) { return componentAs<T>(c) != nullptr; };
        }
        // A null object clears the reference and counts as success. An object of the wrong type
        // returns false before the reset, so the field keeps its old value.
        ft.setRef = [](void* f, Object* o) {
            T* t = o ? dynamic_cast<T*>(o) : nullptr;
            if (o && !t) return false;
            static_cast<M*>(f)->reset(t);
            return true;
        };
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        ft.kind = FieldKind::List;
        // The element type is resolved first because its name is part of this one. A vector of int
        // becomes "list of int", and nested vectors recurse in the same way.
        ft.element = fieldTypeOf<E>();
        ft.name = "list of " + ft.element->name;
        ft.size = [](const void* l) { return static_cast<const M*>(l)->size(); };
        ft.resize = [](void* l, size_t n) { static_cast<M*>(l)->resize(n); };
        ft.at = [](void* l, size_t i) -> void* { return &(*static_cast<M*>(l))[i]; };
    } else {
        // The condition depends on M, so it fails only when a type reaches this branch. A plain
        // false could be rejected even if no such type were used.
        static_assert(sizeof(M) == 0, "this member type is not a field kind");
    }
    return ft;
}

}  // namespace internal

template <class M>
const FieldType* fieldTypeOf() {
    // Built once for each M on first use and kept to the end of the run, so FieldInfo and list
    // types can hold the bare pointer.
    static const FieldType type = internal::makeFieldType<M>();
    return &type;
}

// ---- describing a component --------------------------------------------------------------------

template <class T>
class Describe {
public:
    // Writes straight into the given TypeInfo, which must outlive this object. The functions below
    // return *this so that calls can be chained.
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class M>
    Describe& field(const char* name, M T::*member) {
        // Fields are appended, and findField returns the first match, so with a repeated name the
        // one described earlier is found.
        info_.fields.push_back({name, fieldTypeOf<M>(), addressOf(member), {}});
        return *this;
    }
    // Enums are written by name; names[i] is the value i.
    template <class M>
        requires std::is_enum_v<M> || std::is_enum_v<typename internal::IsVector<M>::Element>
    Describe& field(const char* name, M T::*member, std::vector<std::string> names) {
        info_.fields.push_back({name, fieldTypeOf<M>(), addressOf(member), std::move(names)});
        return *this;
    }

    // Operations that events can call: no argument, or one bool/int/float/string/object.
    Describe& method(const char* name, void (T::*fn)()) {
        info_.methods.push_back({name, ArgKind::None, [fn](Component& c, const EventArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    // A may be a value or a const reference. V strips that, so a method taking const std::string&
    // is registered as String.
    template <class A>
    Describe& method(const char* name, void (T::*fn)(A)) {
        using V = std::remove_cvref_t<A>;
        ArgKind kind;
        if constexpr (std::is_same_v<V, bool>) kind = ArgKind::Bool;
        else if constexpr (std::is_same_v<V, int>) kind = ArgKind::Int;
        else if constexpr (std::is_same_v<V, float>) kind = ArgKind::Float;
        else if constexpr (std::is_same_v<V, std::string>) kind = ArgKind::String;
        else if constexpr (std::is_same_v<V, GameObject*>) kind = ArgKind::Object;
        else static_assert(sizeof(V) == 0, "event arguments are bool, int, float, string or GameObject*");
        // An argument of another type does not stop the call: the method gets a default value
        // instead. An int method sent the float 2.5 receives 0, not 2.
        info_.methods.push_back({name, kind, [fn](Component& c, const EventArg& a) {
                                     T& self = static_cast<T&>(c);
                                     if constexpr (std::is_same_v<V, GameObject*>) {
                                         // A GameObject travels inside the argument as a Ref, so
                                         // it is unwrapped here. Without one the method is called
                                         // with null and must cope with that.
                                         const auto* r = std::get_if<Ref<GameObject>>(&a);
                                         (self.*fn)(r ? r->get() : nullptr);
                                     } else if constexpr (std::is_same_v<V, float>) {
                                         // an int written in the file is fine for a float argument
                                         if (const int* i = std::get_if<int>(&a)) (self.*fn)(float(*i));
                                         else if (const float* f = std::get_if<float>(&a)) (self.*fn)(*f);
                                         else (self.*fn)(V{});
                                     } else {
                                         const V* v = std::get_if<V>(&a);
                                         (self.*fn)(v ? *v : V{});
                                     }
                                 }});
        return *this;
    }
    // A sequence that startSequence("Name") and events can start.
    Describe& sequence(const char* name, Sequence (T::*fn)()) {
        // Indexing the map means a name described again replaces the earlier entry, so a class
        // that calls base() first can put its own sequence in place of an inherited one. The call
        // table below works the same way.
        info_.sequences[name] = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    // An operation that invoke("Name", seconds) can call later.
    Describe& call(const char* name, void (T::*fn)()) {
        info_.calls[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    // Takes in everything a base class describes.
    template <class B>
    Describe& base() {
        static_assert(std::is_base_of_v<B, T>);
        // The inner Describe shares this TypeInfo, so the base's entries land in T's own tables.
        // Their closures cast to B, which is valid because every T is also a B.
        Describe<B> inner(info_);
        B::describe(inner);
        return *this;
    }

private:
    template <class M>
    static std::function<void*(Component&)> addressOf(M T::*member) {
        // Stores the member pointer, not an address, so one closure serves every instance: it
        // finds the member inside whichever component it is given.
        return [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    }
    TypeInfo& info_;
};

// ---- the registry ------------------------------------------------------------------------------

namespace internal {
TypeInfo& registerType(std::string name, std::type_index type);
}

[[nodiscard]] const TypeInfo* findType(std::string_view name);
[[nodiscard]] const TypeInfo* findType(std::type_index type);

// Fills the entry in place through the reference that registerType returns. T must be
// default-constructible, as create builds it with no arguments.
template <class T>
bool registerComponent(const char* name) {
    TypeInfo& info = internal::registerType(name, typeid(T));
    info.create = [] { return std::make_unique<T>(); };
    info.isInstance = [](const Component* c) { return internal::isA<T>(c); };
    info.hooks = hookMaskOf<T>();
    // The describe function is optional. Without it the type can still be created by name but
    // offers no fields or operations.
    if constexpr (requires(Describe<T>& d) { T::describe(d); }) {
        Describe<T> d(info);
        T::describe(d);
    }
    // The value carries no news: it gives the macro below something to initialise a static
    // variable with, and that initialisation is what triggers the call.
    return true;
}

}  // namespace platform

// Operands of ## are not macro-expanded, so the outer macro takes the arguments first, expands
// them and passes the results here to be joined.
#define SKYRAMP_CONCAT_INNER(a, b) a##b
// For a class Foo the result is skyrampRegistered_Foo. The class name must be unqualified, since
// it becomes part of an identifier.
#define SKYRAMP_CONCAT(a, b) SKYRAMP_CONCAT_INNER(a, b)
// Registers a component type under its class name; put it in the component's .cpp file.
#define SKYRAMP_COMPONENT(T) \
    [[maybe_unused]] static const bool SKYRAMP_CONCAT(skyrampRegistered_, T) = ::platform::registerComponent<T>(#T);
