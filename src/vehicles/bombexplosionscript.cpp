/*
 * Runs a single sequence from start that waits out the fuse and then swaps two objects by
 * switching one off and the other on.
 */
#include "vehicles/bombexplosionscript.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void bombexplosionscript::describe(platform::Describe<bombexplosionscript>& d) {
    d.field("Target", &bombexplosionscript::Target)
        .field("ExpParticle", &bombexplosionscript::ExpParticle)
        .field("TimeToInstantiateParticle", &bombexplosionscript::TimeToInstantiateParticle)
        .sequence("Explode", &bombexplosionscript::Explode);
}

SKYRAMP_COMPONENT(bombexplosionscript)

void bombexplosionscript::start() { startSequence(Explode()); }

platform::Sequence bombexplosionscript::Explode() {
    co_await platform::wait(TimeToInstantiateParticle);
    // Each reference is checked on its own, so a bomb without a blast still disappears.
    if (Target) Target->setActive(false);
    if (ExpParticle) ExpParticle->setActive(true);
}

}  // namespace game
