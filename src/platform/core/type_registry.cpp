/*
 * Keeps the process-wide table of component types behind one function-local static, indexed by
 * name and by C++ type. registerType makes an entry and hands it back to be filled in, and the
 * findType overloads and the TypeInfo lookups return pointers into the stored data, or null when
 * nothing matches.
 */
#include "platform/core/type_registry.hpp"

#include <unordered_map>

namespace platform {
namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Registry& registry() {
    // Built on the first call, so registrations made by static initialisers work whatever order
    // the .cpp files are initialised in.
    static Registry r;
    return r;
}
}  // namespace

namespace internal {
TypeInfo& registerType(std::string name, std::type_index type) {
    auto& r = registry();
    // The map copies the name as its key here, which leaves the parameter free to be moved from
    // below.
    auto& slot = r.byName[name];
    slot = std::make_unique<TypeInfo>();
    slot->name = std::move(name);
    slot->type = type;
    // A plain pointer is enough: byName owns the TypeInfo on the heap, so its address holds while
    // either map grows.
    r.byType[type] = slot.get();
    return *slot;
}

std::string describeComponentType(std::type_index t) {
    const TypeInfo* info = findType(t);
    // For an unregistered type this falls back to the implementation's own type name, so a message
    // still has something to show.
    return info ? info->name : std::string(t.name());
}
}  // namespace internal

const TypeInfo* findType(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* findType(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const std::function<Sequence(Component&)>* TypeInfo::findSequence(std::string_view n) const {
    auto it = sequences.find(n);
    return it == sequences.end() ? nullptr : &it->second;
}

const std::function<void(Component&)>* TypeInfo::findCall(std::string_view n) const {
    auto it = calls.find(n);
    return it == calls.end() ? nullptr : &it->second;
}

}  // namespace platform
