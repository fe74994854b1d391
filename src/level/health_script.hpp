#pragma once
// Health of a vehicle that can be hurt: each of the player's cars (tag "Player") and each enemy
// car (tag "Enemy"). It takes damage from explosives, enemy rams and roll-overs, swaps in the
// wrecked model, and routes a crash of the player's car: a free restart at the last checkpoint,
// the revive offer, or the failed level. An enemy's death counts toward the enemy level's goal.
//
// It is also where the car meets the level's trigger volumes (finish, coins, clocks, health
// packs, explosives, effect zones): the volume's tag decides, whoever drives into it.
#include <deque>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class Image;
class VehicleController;
}  // namespace platform

namespace game {

class GameManagerScript;

class HealthScript : public platform::Component {
public:
    // What an enemy does after a hit; only an attacker hurts the player when it rams.
    enum class AfterHit { Attack, Run, None };

    // ---- scene data ----
    float startingHealth = 100;  // the health bar shows currentHealth / 100
    float currentHealth = 0;
    platform::Ref<platform::GameObject> destroyedObjects, NotDestroyedObjects;  // wreck and intact model
    platform::Ref<platform::GameObject> HealthBar;      // an enemy's bar, scaled along its local z
    platform::Ref<platform::GameObject> SmokeParticle;  // shown at half health or less
    platform::Ref<platform::GameObject> Wheel;          // hidden on a knock-out
    platform::Ref<platform::GameObject> BackCameraObject;
    bool isBackCameraOn = false;
    bool carRespawned = false;
    platform::Ref<GameManagerScript> gm;
    platform::Ref<platform::VehicleController> carController;
    AfterHit ActionAfterHit = AfterHit::Attack;
    platform::Vec3 pos{0, 0, 0};  // scratch: the health bar's scale
    platform::Ref<platform::Image> fuelbar;  // the player's bar: Canvas/InGame/Healthbar, first child
    platform::Ref<platform::GameObject> PartilcesRevival;  // played when a health pack is taken
    int NoKilled = 0;
    platform::Event ThisKilled, AllKilled, NoOfKilled;
    bool damageactive = false;  // ordinary damage is ignored for 5 s after a hit
    platform::Ref<platform::GameObject> g;  // the health pack taken last

    static void describe(platform::Describe<HealthScript>& d);

    void Damage(float damage);
    void Respawn();
    void RevivePanel();
    void Damagedelay();
    void HealthDeactive();
    void HealtheActive();
    void RestoreHealth();
    void UpdateHealth();
    void reSpawnPlayerCar();
    void OnBackCamera();
    platform::Sequence HideCar();
    platform::Sequence dragforCar();

    void onEnable() override;
    void start() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void enemyDamaged();
    void playerDamaged(float damage);
    // Past a checkpoint, with a life left in this attempt, any hit on the player's car knocks it out.
    [[nodiscard]] static bool hitKnocksOut();
    void knockOut();
    // The vehicle controller's reset check as this game has it, run each time the player's car
    // touches something: lying on its side or roof, it hurts once per load of the level scene.
    // (CarController keeps the package from righting the car by itself.)
    void rollOverCheck();
    void takeHealthPack(platform::GameObject& pack);
    void reachFinish();

    // Packs taken, in order, waiting to be hidden (after 1 s) and shown again (after 10 s).
    std::deque<platform::Ref<platform::GameObject>> packsToHide_, packsToShow_;
};

}  // namespace game
