#include "level/health_script.hpp"

#include <algorithm>

#include "audio/audio_manager.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/driving/ai_driver.hpp"
#include "platform/driving/vehicle_controller.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/image.hpp"

namespace game {
namespace {

constexpr float kExplosiveDamage = 300;
constexpr float kRollOverDamage = 300;
constexpr int kWreckLayer = 19;  // "Wreck" in the build settings: what a dead enemy becomes
constexpr float kFinishDragStep = 0.5f;  // rigid-body drag added every 0.4 s after the finish

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Game components that belong to other parts of the level, switched by their registered names.
void setEnabledByName(const platform::GameObject& object, std::string_view typeName, bool enabled) {
    if (platform::Component* c = object.getComponent(typeName)) c->setEnabled(enabled);
}

float speedOf(const platform::GameObject& object) {
    const auto* body = object.getComponentInParent<platform::Rigidbody>();
    return body ? glm::length(body->velocity()) : 0.0f;
}

// A coin or clock taken: it stops colliding at once, spins up 25 units in a second and goes.
void sendPickupAway(platform::GameObject& pickup) {
    if (auto* box = pickup.getComponent<platform::BoxCollider>()) box->setEnabled(false);
    if (auto* spin = pickup.getComponentInChildren<platform::TweenRotation>()) spin->duration = 1;
    const platform::Vec3 from = pickup.transform().localPosition();
    auto& rise = pickup.addComponent<platform::TweenPosition>();
    rise.from = from;
    rise.to = from + platform::Vec3(0, 25, 0);
    rise.duration = 1;
    rise.playForward();
    platform::destroy(pickup, 1.0f);
}

}  // namespace

void HealthScript::describe(platform::Describe<HealthScript>& d) {
    d.field("startingHealth", &HealthScript::startingHealth)
        .field("currentHealth", &HealthScript::currentHealth)
        .field("destroyedObjects", &HealthScript::destroyedObjects)
        .field("NotDestroyedObjects", &HealthScript::NotDestroyedObjects)
        .field("HealthBar", &HealthScript::HealthBar)
        .field("SmokeParticle", &HealthScript::SmokeParticle)
        .field("Wheel", &HealthScript::Wheel)
        .field("BackCameraObject", &HealthScript::BackCameraObject)
        .field("isBackCameraOn", &HealthScript::isBackCameraOn)
        .field("carRespawned", &HealthScript::carRespawned)
        .field("gm", &HealthScript::gm)
        .field("carController", &HealthScript::carController)
        .field("ActionAfterHit", &HealthScript::ActionAfterHit, {"Attack", "Run", "None"})
        .field("pos", &HealthScript::pos)
        .field("fuelbar", &HealthScript::fuelbar)
        .field("PartilcesRevival", &HealthScript::PartilcesRevival)
        .field("NoKilled", &HealthScript::NoKilled)
        .field("ThisKilled", &HealthScript::ThisKilled)
        .field("AllKilled", &HealthScript::AllKilled)
        .field("NoOfKilled", &HealthScript::NoOfKilled)
        .field("damageactive", &HealthScript::damageactive)
        .field("g", &HealthScript::g)
        .method("Damage", &HealthScript::Damage)
        .method("RestoreHealth", &HealthScript::RestoreHealth)
        .method("UpdateHealth", &HealthScript::UpdateHealth)
        .method("reSpawnPlayerCar", &HealthScript::reSpawnPlayerCar)
        .method("OnBackCamera", &HealthScript::OnBackCamera)
        .call("Respawn", &HealthScript::Respawn)
        .call("RevivePanel", &HealthScript::RevivePanel)
        .call("Damagedelay", &HealthScript::Damagedelay)
        .call("HealthDeactive", &HealthScript::HealthDeactive)
        .call("HealtheActive", &HealthScript::HealtheActive)
        .sequence("HideCar", &HealthScript::HideCar)
        .sequence("dragforCar", &HealthScript::dragforCar);
}

void HealthScript::onEnable() {
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
    carController = gameObject().getComponent<platform::VehicleController>();
    if (platform::GameObject* canvas = platform::find("Canvas"))
        if (platform::Transform* bar = canvas->transform().find("InGame/Healthbar"); bar && bar->childCount() > 0)
            fuelbar = bar->child(0)->gameObject().getComponent<platform::Image>();
}

void HealthScript::start() {
    carRespawned = false;
    currentHealth = startingHealth;
}

// ---- damage ------------------------------------------------------------------------------------

void HealthScript::Damage(float damage) {
    // In the grace after a hit the player's car ignores ordinary damage altogether, so its bar
    // never falls behind its health and it cannot sink below zero without being knocked out.
    if (gameObject().compareTag("Player") && damageactive && !hitKnocksOut()) return;
    currentHealth -= damage;
    if (gameObject().compareTag("Enemy")) enemyDamaged();
    if (gameObject().compareTag("Player")) playerDamaged(damage);
}

bool HealthScript::hitKnocksOut() {
    const int livesUsed = GameManagerScript::lifeUsed;
    return !GameManagerScript::checkpointname.empty() && (livesUsed == 0 || livesUsed == 1);
}

void HealthScript::enemyDamaged() {
    if (HealthBar) {
        platform::Transform& bar = HealthBar->transform();
        pos = bar.localScale();
        pos.z = currentHealth / startingHealth;
        bar.setLocalScale(pos);
    }
    if (currentHealth < 0 && enabled()) {
        gameObject().setLayer(kWreckLayer);
        if (platform::Transform* collider = transform().find("Collider")) collider->gameObject().setActive(false);
        if (gm) gm->IncreamentEnemies();
        setShown(HealthBar, false);
        if (carController) carController->setEnabled(false);
        if (auto* driver = gameObject().getComponent<platform::AIDriver>()) driver->setEnabled(false);
        setEnabledByName(gameObject(), "EnemyDamage", false);
        setEnabled(false);
        setShown(Wheel, false);
        startSequence(HideCar());
        if (gm && gm->EnemiesKilled == gm->Total_Enemies) AllKilled.invoke();
        if (gm && gm->EnemiesKilled == NoKilled) NoOfKilled.invoke();
        ThisKilled.invoke();
    } else if (currentHealth / startingHealth <= 0.5f) {
        setShown(SmokeParticle, true);
    }
}

void HealthScript::playerDamaged(float damage) {
    // Past a checkpoint a crash of the first two lives of an attempt knocks the car out at once:
    // the first restarts at the checkpoint for free, the second offers the revive.
    if (hitKnocksOut()) {
        if (!enabled()) return;  // already a wreck: one crash, one restart (or offer)
        knockOut();
        invoke(GameManagerScript::lifeUsed == 0 ? "Respawn" : "RevivePanel", 2.0f);
        return;
    }

    currentHealth -= damage;  // the player's car takes ordinary damage twice over
    if (fuelbar) fuelbar->setFillAmount(currentHealth / 100.0f);
    if (currentHealth < 0 && enabled()) {
        knockOut();
        if (gm) gm->startSequence("LevelFailed");
    } else if (currentHealth / startingHealth <= 0.5f) {
        setShown(SmokeParticle, true);
    }
    damageactive = true;
    invoke("Damagedelay", 5.0f);
    // The main camera stands where the hit left it until a checkpoint restart or a new load.
    if (auto* brain = platform::findObjectOfType<platform::CameraBrain>()) brain->setEnabled(false);
    GameManagerScript::lifeUsed = 0;
}

void HealthScript::knockOut() {
    if (carController) carController->setEnabled(false);
    setEnabled(false);
    setShown(Wheel, false);
    startSequence(HideCar());
}

platform::Sequence HealthScript::HideCar() {
    if (currentHealth < 0) {
        currentHealth = 0;
        if (destroyedObjects) {
            auto* controller = gameObject().getComponentInParent<platform::VehicleController>();
            destroyedObjects->transform().setParent(controller ? &controller->transform() : &transform());
        }
        setShown(NotDestroyedObjects, false);
        setShown(destroyedObjects, true);
    }
    co_await platform::wait(3.0f);
    // The wreck's meshes and materials are shared and built in code: nothing is left to unload.
    if (gameObject().compareTag("Enemy")) platform::destroy(gameObject());
}

void HealthScript::Damagedelay() { damageactive = false; }

void HealthScript::Respawn() {
    if (UIController* ui = gm ? gm->uiController() : nullptr) ui->startSequence("RevivePlayer");
}

void HealthScript::RevivePanel() {
    if (UIController* ui = gm ? gm->uiController() : nullptr) ui->OpenRevivePanel();
}

void HealthScript::rollOverCheck() {
    if (!carController) return;
    platform::VehicleController& car = *carController;
    if (!car.autoReset || car.end) return;
    const float roll = transform().eulerAngles().z;
    if (roll <= 60 || roll >= 300) return;
    car.resetTimer += platform::time().deltaTime;
    if (car.resetTimer >= 0.01f) {
        Damage(kRollOverDamage);
        car.resetTimer = 0;
        car.end = true;
    }
}

// ---- health ------------------------------------------------------------------------------------

void HealthScript::RestoreHealth() {
    currentHealth = startingHealth;
    if (fuelbar) fuelbar->setFillAmount(startingHealth / 100.0f);
    setShown(SmokeParticle, false);
    if (PartilcesRevival) {
        PartilcesRevival->setActive(true);
        if (auto* particles = PartilcesRevival->getComponent<platform::ParticleSystem>()) particles->play();
    }
}

void HealthScript::UpdateHealth() { currentHealth = std::min(startingHealth, 1.3f * currentHealth); }

void HealthScript::takeHealthPack(platform::GameObject& pack) {
    RestoreHealth();
    g = &pack;
    packsToHide_.push_back(&pack);
    invoke("HealthDeactive", 1.0f);
    invoke("HealtheActive", 10.0f);
    if (auto* sound = pack.getComponent<platform::AudioSource>(); sound && !sound->isPlaying()) sound->play();
}

// Each pack taken schedules one hide and one show at fixed delays, so the oldest pack waiting is
// always the one due: two packs taken close together both come back.
void HealthScript::HealthDeactive() {
    if (packsToHide_.empty()) return;
    platform::Ref<platform::GameObject> pack = packsToHide_.front();
    packsToHide_.pop_front();
    setShown(pack, false);
    packsToShow_.push_back(pack);
}

void HealthScript::HealtheActive() {
    if (packsToShow_.empty()) return;
    setShown(packsToShow_.front(), true);
    packsToShow_.pop_front();
}

void HealthScript::reSpawnPlayerCar() {
    currentHealth = 0.5f * startingHealth;
    setShown(NotDestroyedObjects, true);
    setShown(destroyedObjects, false);
    setShown(SmokeParticle, false);
    transform().setRotation(platform::Quat(1, 0, 0, 0));
    transform().setPosition(transform().position() + platform::Vec3(0, 3, 0));
    if (auto* body = gameObject().getComponent<platform::Rigidbody>()) body->setKinematic(false);
}

void HealthScript::OnBackCamera() {
    isBackCameraOn = !isBackCameraOn;
    setShown(BackCameraObject, isBackCameraOn);
}

// ---- contacts and volumes ----------------------------------------------------------------------

void HealthScript::onCollisionEnter(const platform::Collision& collision) {
    platform::GameObject& other = *collision.gameObject;
    if (gameObject().compareTag("Player")) {
        if (other.compareTag("Enemy")) {
            auto* enemy = other.getComponentInParent<HealthScript>();
            if (enemy && enemy->ActionAfterHit == AfterHit::Attack) {
                // A fast enemy catching a slow player glances off it: less than a full ram.
                const bool glancing = speedOf(other) > 5 && speedOf(gameObject()) < 5;
                Damage(glancing ? 3.0f : 5.0f);
            }
        }
        rollOverCheck();
    }
    if (other.compareTag("Props")) platform::destroy(other, 7.0f);
    if (other.compareTag("Explosive")) Damage(kExplosiveDamage);
}

void HealthScript::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& volume = other.gameObject();
    if (volume.compareTag("Health")) {
        if (currentHealth != startingHealth) takeHealthPack(volume);
    } else if (volume.compareTag("Explosive")) {
        // An enemy blown up by a barrel does not get the last kill's cinematic camera.
        if (gameObject().compareTag("Enemy") && gm) gm->CameraActive = false;
        volume.setActive(false);
        Damage(kExplosiveDamage);
    } else if (volume.compareTag("ParticlesTag")) {
        setEnabledByName(volume, "PArtscript", true);
    } else if (volume.compareTag("CompleteTag")) {
        reachFinish();
    } else if (volume.compareTag("Coin")) {
        if (AudioManager::Instance) AudioManager::Instance->PlayCoinCollectSound();
        sendPickupAway(volume);
        if (gm) gm->CoinCollected(10);
    } else if (volume.compareTag("Clock")) {
        if (AudioManager::Instance) AudioManager::Instance->PlayClockCollectSound();
        sendPickupAway(volume);
        if (gm) gm->Level_clockTime += 10;
    }
}

void HealthScript::reachFinish() {
    if (!gm) return;
    if (UIController* ui = gm->uiController(); ui && ui->InGameUI) ui->InGameUI->setActive(false);
    if (auto* cameras = gm->gameObject().getComponent<platform::Animator>()) cameras->play("Complete");
    startSequence(dragforCar());
    gm->startSequence("LevelComplete");
}

void HealthScript::onTriggerExit(platform::Collider& other) {
    // A hurdle just passed is knocked away.
    if (other.gameObject().compareTag("Hardles")) setEnabledByName(other.gameObject(), "MoveMe", true);
}

platform::Sequence HealthScript::dragforCar() {
    // The car comes to a stop within a few seconds past the finish line, so the finish shots
    // see it near the line rather than wherever it would have rolled on to.
    for (;;) {
        auto* body = gm && gm->Vehicle ? gm->Vehicle->getComponent<platform::Rigidbody>() : nullptr;
        if (!body || body->drag() > 10) co_return;
        body->setDrag(body->drag() + kFinishDragStep);
        co_await platform::wait(0.4f);
    }
}

SKYRAMP_COMPONENT(HealthScript)

}  // namespace game
