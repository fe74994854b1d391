#include "presentation/disable_me.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void DisableMe::describe(platform::Describe<DisableMe>& d) {
    d.field("destroy", &DisableMe::destroy).field("time", &DisableMe::time);
}

// Every enabling starts its own countdown; hiding the object ends any that still run.
void DisableMe::onEnable() { startSequence(DisableAfterDelay()); }

platform::Sequence DisableMe::DisableAfterDelay() {
    co_await platform::waitRealtime(time);
    if (destroy) platform::destroy(gameObject());
    else gameObject().setActive(false);
}

SKYRAMP_COMPONENT(DisableMe)

}  // namespace game
