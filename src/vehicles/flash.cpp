/*
 * Splits the work in two: update() measures the distance to the car each frame and leaves the
 * answer in startspawn, and the endless Spawn() sequence reads it once per interval.
 */
#include "vehicles/flash.hpp"

#include "level/game_manager_script.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void flash::describe(platform::Describe<flash>& d) {
    d.field("SpawnObject", &flash::SpawnObject)
        .field("spawntime", &flash::spawntime)
        .field("distancetospawn", &flash::distancetospawn)
        .field("gm", &flash::gm)
        .field("startspawn", &flash::startspawn)
        .field("lifetime", &flash::lifetime)
        .sequence("Spawn", &flash::Spawn);
}

SKYRAMP_COMPONENT(flash)

void flash::start() {
    startSequence(Spawn());
    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
}

void flash::update() {
    const platform::GameObject* car = gm ? gm->Vehicle.get() : nullptr;
    // The car is looked up anew each frame, and without one the spawner counts as out of range.
    startspawn = car && glm::distance(car->transform().position(), transform().position()) < distancetospawn;
}

// Game time: a paused game spawns nothing, and no copies pile up behind the pause panel.
platform::Sequence flash::Spawn() {
    for (;;) {
        co_await platform::wait(spawntime);
        // An interval out of range is skipped whole: with spawntime 2, a car arriving at 3 s sees
        // its first copy at about 4 s.
        if (!startspawn || !SpawnObject) continue;
        platform::GameObject& copy =
            platform::scene().instantiate(*SpawnObject.root, transform().position(), platform::Quat(1, 0, 0, 0));
        platform::destroy(copy, lifetime);
    }
}

}  // namespace game
