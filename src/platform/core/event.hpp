#pragma once
// A data-wired list of calls (buttons, trigger volumes, tween completions): each names a target
// object, a component type on it, an operation and one optional argument.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/object.hpp"

namespace platform {

class GameObject;

using EventArg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

struct EventCall {
    Ref<GameObject> target;
    std::string component;  // registered type name
    std::string method;     // an operation (or sequence) registered in its description
    EventArg arg;
};

class Event {
public:
    std::vector<EventCall> calls;

    // Calls each in order; a call whose target is gone is skipped with a debug-log line.
    void invoke() const;
    void add(EventCall call) { calls.push_back(std::move(call)); }
    [[nodiscard]] bool empty() const { return calls.empty(); }
};

}  // namespace platform
