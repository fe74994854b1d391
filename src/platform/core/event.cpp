/*
 * Runs a data-wired call list, finding the component by type name and then the operation by method
 * name at the moment of each call, so a call that cannot be resolved costs one log line and the
 * rest still run.
 */
#include "platform/core/event.hpp"

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void Event::invoke() const {
    // A call may change this list (a button that rewires itself): walk a copy.
    const std::vector<EventCall> snapshot = calls;
    for (const EventCall& call : snapshot) {
        GameObject* target = call.target.get();
        // Destroying counts as gone already, though the object may still exist until the frame
        // ends.
        if (!target || target->destroying()) {
            debugLog("event call " + call.component + "." + call.method + " skipped: its target is gone");
            continue;
        }
        Component* c = target->getComponent(call.component);
        if (!c) {
            debugLog("event call skipped: '" + target->name() + "' has no " + call.component);
            continue;
        }
        const TypeInfo* type = c->typeInfo();
        // An operation wins over a sequence of the same name, and only the operation receives
        // call.arg.
        if (const MethodInfo* m = type ? type->findMethod(call.method) : nullptr) {
            m->call(*c, call.arg);
        } else if (type && type->findSequence(call.method)) {
            c->startSequence(call.method);
        } else {
            debugLog("event call skipped: " + call.component + " has no operation '" + call.method + "'");
        }
    }
}

}  // namespace platform
