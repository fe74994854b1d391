#pragma once
// A spawner that works only near the player: every `spawntime` seconds of game time, while the
// player's car is closer than `distancetospawn`, it places a copy of `SpawnObject` at its own
// position (unturned: a template that must fly somewhere points a child the way). Each copy is
// removed `lifetime` seconds later, so a spawner running all level long keeps only a few.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class GameManagerScript;

class flash : public platform::Component {
public:
    platform::Prefab SpawnObject;
    float spawntime = 2;           // seconds of game time between spawns
    float distancetospawn = 300;   // metres
    platform::Ref<GameManagerScript> gm;  // for the player's car; found on the first frame
    bool startspawn = false;       // the car is in range
    float lifetime = 5;            // seconds of game time each copy lives

    static void describe(platform::Describe<flash>& d);

    platform::Sequence Spawn();

    void start() override;
    void update() override;
};

}  // namespace game
