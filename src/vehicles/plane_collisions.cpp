/*
 * Turns the aircraft's speed and contacts into the outcome of the mission. Each update stores the
 * speed, and the trigger and collision handlers judge by that stored value. The runway handlers
 * fill the parking bar or report a failure, and a hard contact goes through crash; these outcomes
 * leave by startOutcome, which starts a named sequence on the run controller. The briefing is
 * separate: a trigger takes a pause hold and update gives it back.
 */
#include "vehicles/plane_collisions.hpp"

#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"

namespace game {

namespace {

constexpr const char* kParkingBar = "Canvas/InGame/ParkingBar/Fill";
constexpr const char* kWrongRunway = "Canvas/WrongRunway";

}  // namespace

void PlaneCollisions::describe(platform::Describe<PlaneCollisions>& d) {
    using P = PlaneCollisions;
    d.field("planeVelocity", &P::planeVelocity)
        .field("parkingSplash", &P::parkingSplash)
        .field("briefshow", &P::briefshow)
        .field("MidBriefPanel", &P::MidBriefPanel)
        .field("FalseRadarpoint", &P::FalseRadarpoint)
        .field("RunwayRadarObject", &P::RunwayRadarObject)
        .field("LFailWrong", &P::LFailWrong)
        .field("MCamera", &P::MCamera)
        .field("explosionParticle", &P::explosionParticle)
        .field("explosionSound", &P::explosionSound);
}

SKYRAMP_COMPONENT(PlaneCollisions)

void PlaneCollisions::start() {
    body_ = gameObject().getComponent<platform::Rigidbody>();
    // The run controller comes before the panel, since the panel is fetched through its UI
    // controller. References already set in the scene data are kept; the lookups only fill gaps.
    if (platform::GameObject* run = platform::find("GameManagerPrefab")) gm_ = run->getComponent<GameManagerScript>();
    UIController* ui = gm_ ? gm_->uiController() : nullptr;
    if (!MidBriefPanel && ui) MidBriefPanel = ui->MideBriefPanel;
    // The level canvas's own pieces, hidden until a flight needs them.
    if (!parkingSplash)
        if (platform::GameObject* bar = platform::scene().findPath(kParkingBar)) parkingSplash = bar->getComponent<platform::Image>();
    if (!LFailWrong) LFailWrong = platform::scene().findPath(kWrongRunway);
}

void PlaneCollisions::update() {
    planeVelocity = body_ ? glm::length(body_->velocity()) : 0.0f;
    // The brief freezes the game until its panel is closed (BriefEndOk of the panel controller).
    if (briefing_.taken() && !(MidBriefPanel && MidBriefPanel->activeInHierarchy())) briefing_.release();
}

void PlaneCollisions::onTriggerEnter(platform::Collider& other) {
    // briefshow limits the brief to one showing, however many of the aircraft's colliders enter
    // the point.
    if (!other.gameObject().compareTag("briefpoint") || briefshow) return;
    show(MidBriefPanel, true);
    show(FalseRadarpoint, false);
    show(RunwayRadarObject, true);
    // Held only when there is a panel, because the panel's closing is what ends the hold in
    // update.
    if (MidBriefPanel) briefing_.take();
    briefshow = true;
}

void PlaneCollisions::onTriggerStay(platform::Collider& other) {
    platform::GameObject& volume = other.gameObject();
    if (volume.compareTag("Runway")) park(volume);
    else if (volume.compareTag("FalseRunway")) {
        show(LFailWrong, true);
        startOutcome("LevelFailed");  // every step it stays; the run controller acts on the first
    }
}

void PlaneCollisions::park(platform::GameObject& runway) {
    // One count a physics step, however many of the aircraft's colliders stand in the volume.
    const long long step = platform::time().fixedStepCount;
    // At exactly 2 m/s the aircraft does not yet count as parked. Moving faster inside the volume
    // only suspends the fill; the progress so far stays.
    if (step == parkedStep_ || planeVelocity >= kParkedSpeed || !parkingSplash) return;
    parkedStep_ = step;
    // With a 0.02 s physics step each count adds 0.15 x 0.02 = 0.003, so an empty bar needs about
    // 334 steps.
    setParking(parkingSplash->fillAmount() + kParkingRate * platform::time().fixedDeltaTime);
    if (parkingSplash->fillAmount() < 1) return;
    // With the volume off, later steps no longer park here, and parkedStep_ already turns away the
    // other colliders of this step, so the win is asked for once.
    runway.setActive(false);
    startOutcome("LevelComplete");
    setParking(0);
}

void PlaneCollisions::onTriggerExit(platform::Collider& other) {
    // Progress is not kept across visits: after leaving the runway the count starts again from 0.
    if (other.gameObject().compareTag("Runway")) setParking(0);
}

// The bar is up while it shows some progress.
void PlaneCollisions::setParking(float fill) {
    if (!parkingSplash) return;
    parkingSplash->setFillAmount(fill);
    if (platform::Transform* bar = parkingSplash->transform().parent()) bar->gameObject().setActive(fill > 0);
}

void PlaneCollisions::onCollisionEnter(const platform::Collision& collision) {
    // The speed compared is the one stored by the last update, not the body's speed after the
    // impact. Exactly 10 m/s is still no crash, and bullets do not count at any speed.
    if (collision.gameObject->compareTag("Bullet") || planeVelocity <= kCrashSpeed || crashed_) return;
    crash();
}

// Runs once at most, as crashed_ is set first and nothing in this class clears it.
void PlaneCollisions::crash() {
    crashed_ = true;
    if (MCamera)
        if (auto* rig = MCamera->getComponent<platform::VirtualCamera>()) rig->follow = nullptr;  // it watches
    show(explosionParticle, true);
    if (auto* sound = gameObject().getComponent<platform::AudioSource>()) {
        // The aircraft's audio source gets the explosion in place of its present clip, and looping
        // goes off so that it sounds once.
        sound->clip = explosionSound;
        sound->loop = false;
        sound->play();
    }
    if (auto* engine = gameObject().getComponent<platform::VehicleController>()) engine->canControl = false;
    startOutcome("LevelFailed");
}

// The sequence is started on the run controller, so it belongs to that object and not to the
// aircraft. Without a controller nothing happens.
void PlaneCollisions::startOutcome(const char* sequence) {
    if (gm_) gm_->startSequence(sequence);
}

}  // namespace game
