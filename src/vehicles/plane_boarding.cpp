/*
 * Watches a trigger until a slow enough body tagged Player is inside, then hands play over from
 * the car to the aircraft in one go. The flag set at the start and the switching off of this
 * object at the end keep the handover from running twice.
 */
#include "vehicles/plane_boarding.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/driving_controls.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "vehicles/aircraft_controller.hpp"

namespace game {

void PlaneBoarding::describe(platform::Describe<PlaneBoarding>& d) {
    d.field("aircraft", &PlaneBoarding::aircraft)
        .field("followCamera", &PlaneBoarding::followCamera)
        .field("mapCamera", &PlaneBoarding::mapCamera)
        .field("boarded", &PlaneBoarding::boarded);
}

SKYRAMP_COMPONENT(PlaneBoarding)

void PlaneBoarding::onTriggerStay(platform::Collider& other) {
    platform::Rigidbody* body = other.attachedRigidbody();
    if (boarded || !aircraft || !body || !body->gameObject().compareTag("Player")) return;
    // Tested for as long as the car stays, not just on entry, so one that rolls in fast can still
    // board once it is down to 3 m/s.
    if (glm::length(body->velocity()) > kBoardingSpeed) return;
    board(body->gameObject());
}

void PlaneBoarding::board(platform::GameObject& car) {
    boarded = true;
    platform::GameObject& plane = aircraft->gameObject();
    // The car rides inside, so whatever asks where the player is finds the aircraft.
    car.transform().setParent(&plane.transform(), false);
    // A local position, so it has to come after the reparenting to be measured from the aircraft.
    car.transform().setLocalPosition({0, 0.6f, -1});
    car.setActive(false);
    if (auto* controls = platform::findObjectOfType<platform::DrivingControls>(true)) controls->vehicle = aircraft.get();
    aircraft->canControl = true;  // the parking brake comes off
    if (auto* engine = plane.getComponent<platform::AudioSource>()) engine->play();
    if (followCamera) followCamera->setActive(true);
    if (mapCamera) mapCamera->setActive(true);
    // Done last, because it switches off the very object this component sits on.
    gameObject().setActive(false);
}

}  // namespace game
