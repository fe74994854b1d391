#include "vehicles/transmove.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void transmove::describe(platform::Describe<transmove>& d) {
    d.field("Target", &transmove::Target).field("currentTarget", &transmove::currentTarget).field("speed", &transmove::speed);
}

SKYRAMP_COMPONENT(transmove)

void transmove::fixedUpdate() {
    // A waypoint that is missing leaves the helicopter where it is rather than flying it blind.
    if (currentTarget < 0 || currentTarget >= int(Target.size()) || !Target[currentTarget]) return;
    platform::Transform& self = transform();
    self.lookAt(Target[currentTarget]->transform().position());
    self.translate(platform::Vec3(0, 0, speed * platform::time().deltaTime), platform::Space::Self);
}

}  // namespace game
