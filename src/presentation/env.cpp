/*
 * Keeps a single Env alive across scene loads, using the static instance to tell the first from
 * later copies.
 */
#include "presentation/env.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

SKYRAMP_STATICS(Env)

void Env::describe(platform::Describe<Env>&) {}

SKYRAMP_COMPONENT(Env)

void Env::start() {
    // Destroys the whole object, not just this component.
    if (instance && instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

}  // namespace game
