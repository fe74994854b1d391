#include "vehicles/helcopterlanding.hpp"

#include "level/game_manager_script.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "vehicles/transmove.hpp"

namespace game {

namespace {
constexpr float kHoverSeconds = 1;
constexpr float kLeavingSpeed = 60;
constexpr int kWayOut = 1;

transmove* moverOf(platform::GameObject* helicopter) {
    return helicopter ? helicopter->getComponent<transmove>() : nullptr;
}
}  // namespace

void helcopterlanding::describe(platform::Describe<helcopterlanding>& d) {
    d.field("gm", &helcopterlanding::gm).field("g", &helcopterlanding::g).method("MoveHeli", &helcopterlanding::MoveHeli);
    d.call("MoveHeli", &helcopterlanding::MoveHeli);
}

SKYRAMP_COMPONENT(helcopterlanding)

void helcopterlanding::start() {
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
}

void helcopterlanding::onTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().compareTag("helicopter")) return;
    // The tagged collider is a part of the helicopter; the mover sits on the helicopter itself.
    platform::Transform* carrier = other.transform().parent();
    g = carrier ? &carrier->gameObject() : nullptr;
    transmove* mover = moverOf(g);
    if (!mover) return;

    if (mover->currentTarget == kWayOut) {
        other.gameObject().setActive(false);
        return;
    }
    mover->setEnabled(false);
    if (gm) {
        if (auto* cameraStates = gm->gameObject().getComponent<platform::Animator>()) cameraStates->play("stop");
        gm->CarParentNull();
        fallFromRest();
    }
    invoke("MoveHeli", kHoverSeconds);
}

void helcopterlanding::fallFromRest() const {
    // A carried body keeps its carrier's last velocity when it is let go; the helicopter has
    // stopped to hover, so the cars drop straight down rather than fly on.
    for (const auto& car : gm->Vehicles) {
        auto* body = car ? car->getComponent<platform::Rigidbody>() : nullptr;
        if (!body || body->isKinematic()) continue;
        body->setVelocity(platform::Vec3(0));
        body->setAngularVelocity(platform::Vec3(0));
    }
}

void helcopterlanding::MoveHeli() {
    if (transmove* mover = moverOf(g)) {
        mover->setEnabled(true);
        mover->currentTarget = kWayOut;
        mover->speed = kLeavingSpeed;
    }
    gameObject().setActive(false);
}

}  // namespace game
