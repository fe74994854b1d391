/*
 * Builds a small level in code and hands the tests direct pointers to the objects they check. The
 * constructor creates the scene, connects the scripts' references by hand and then steps a frame,
 * so a test starts with live components. The player's car and the enemies share one floating box
 * body, and differ in the scripts and models hung on it. The pointers belong to the scene and hold
 * only as long as their objects exist.
 */
#include "health_rig.hpp"

#include "level/car_controller.hpp"
#include "level/game_manager_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_state.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/driving/ai_driver.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "support/physics_scene.hpp"

namespace healthtest {

using namespace platform;
using game::GameManagerScript;

namespace {

// Parts that the game is to reveal, such as panels, smoke and the wreck, are created inactive, so
// a test can tell when they are switched on.
GameObject& child(Scene& scene, GameObject& parent, const std::string& name, bool active = true) {
    GameObject& o = scene.create(name, &parent.transform());
    o.setActive(active);
    return o;
}

// The box is longest along z, reaching 2 units ahead of and behind its centre. With gravity off
// the body stays at the given place until a test moves it or something hits it.
GameObject& addCarBody(Scene& scene, const std::string& name, Vec3 at) {
    GameObject& car = scene.create(name);
    car.transform().setPosition(at);
    car.addComponent<BoxCollider>().setSize({2, 1, 4});
    auto& body = car.addComponent<Rigidbody>();
    body.setMass(1200);
    body.setUseGravity(false);
    return car;
}

}  // namespace

HealthRig::HealthRig(Vec3 carAt, float startingHealth) {
    // The panel controller skips its intro (which turns the car upright on its way) as it does
    // on a checkpoint restart; the attempt starts with no life used.
    GameManagerScript::lifeUsed = 1;
    app.loadBuilt([&](Scene& s) {
        skytest::addGround(s);

        GameObject& camera = s.create("Main Camera");
        camera.setTag("MainCamera");
        brain = &camera.addComponent<CameraBrain>();

        GameObject& canvas = s.create("Canvas");
        GameObject& inGame = child(s, canvas, "InGame");
        // Unlike an enemy's bar, this one is not assigned to the car's HealthScript here.
        bar = &child(s, child(s, inGame, "Healthbar"), "Fill").addComponent<Image>();

        GameObject& uiObject = s.create("UI");
        ui = &uiObject.addComponent<game::UIController>();
        ui->InGameUI = &inGame;
        ui->CheckPointUi = &child(s, canvas, "CheckPointUi", false);
        ui->LevelFailedP = &child(s, canvas, "LevelFailed", false);
        ui->LevelCompleteP = &child(s, canvas, "LevelComplete", false);
        ui->loading = &child(s, canvas, "Loading", false);
        ui->revivePanel = &child(s, canvas, "Revive", false);

        car = &addCarBody(s, "Car", carAt);
        controller = &car->addComponent<game::CarController>();
        health = &car->addComponent<game::HealthScript>();
        health->startingHealth = startingHealth;
        health->SmokeParticle = &child(s, *car, "Smoke", false);
        health->Wheel = &child(s, *car, "Wheels");
        health->NotDestroyedObjects = &child(s, *car, "Body");
        health->destroyedObjects = &child(s, *car, "Wreck", false);
        smoke = health->SmokeParticle.get();
        wheel = health->Wheel.get();
        intact = health->NotDestroyedObjects.get();
        wreck = health->destroyedObjects.get();

        GameObject& run = s.create("GameManagerPrefab");
        run.addComponent<Animator>();
        for (const char* state : {"stop", "Complete"}) run.addComponent<AnimatorState>().stateName = state;
        gm = &run.addComponent<game::GameManagerScript>();
        gm->UIController = &uiObject;
        // The list holds one car, so 0 is its only valid index.
        gm->Vehicles = {car};
        gm->Level_clockTime = 60;
    });
    app.step();  // the components' first frame
    // The counter is static and would otherwise carry its 1 into the test, and on to later ones in
    // the same process.
    GameManagerScript::lifeUsed = 0;
}

// Steps no frame itself, so the caller can still change the returned script before the enemy's
// first one. The wreck and intact models stay unset, so an enemy has only smoke, wheels and its
// own bar.
game::HealthScript& HealthRig::addEnemy(Vec3 at, game::HealthScript::AfterHit action) {
    Scene& s = app.scene();
    GameObject& enemy = addCarBody(s, "Enemy", at);
    enemy.setTag("Enemy");
    child(s, enemy, "Collider");
    enemy.addComponent<game::CarController>();
    enemy.addComponent<AIDriver>();
    auto& h = enemy.addComponent<game::HealthScript>();
    h.ActionAfterHit = action;
    h.HealthBar = &child(s, enemy, "HealthBar");
    h.SmokeParticle = &child(s, enemy, "Smoke", false);
    h.Wheel = &child(s, enemy, "Wheels");
    return h;
}

// The object is named after its tag, so the tag "Props" gives "PropsVolume".
GameObject& HealthRig::addVolume(const std::string& tag, Vec3 at, Vec3 size) {
    GameObject& v = skytest::addTrigger(app.scene(), tag + "Volume", at, size);
    v.setTag(tag);
    return v;
}

void HealthRig::moveCar(Vec3 to) { car->transform().setPosition(to); }

// All three signs must hold together: the health script off, the car controller off and the wheels
// hidden. A false result therefore means only that one of them is missing, not that the car is
// unharmed.
bool HealthRig::knockedOut() const { return !health->enabled() && !controller->enabled() && !wheel->activeSelf(); }

}  // namespace healthtest
