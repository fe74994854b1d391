#pragma once
// An enemy car's crash dents: when its body is hit hard enough, its meshes bend round the point
// of impact, with the same settings as the vehicle controller's own dents (the enemy prefab turns
// those off and uses these). Its HealthScript switches it off when the enemy is destroyed.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/driving/crash_dents.hpp"

namespace platform {
template <class T>
class Describe;
class MeshFilter;
}  // namespace platform

namespace game {

class EnemyDamage : public platform::Component {
public:
    bool useDamage = true;
    std::vector<platform::Ref<platform::MeshFilter>> deformableMeshFilters;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    float minimumCollisionForce = 4;  // impact speed, m/s
    float damageMultiplier = 1;
    float damageRadius = 1.2f;        // metres
    bool randomizeVertices = true;
    float maximumDamage = 0.4f;       // metres a vertex may move
    bool repairNow = false;

    static void describe(platform::Describe<EnemyDamage>& d);

    void update() override;
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    platform::CrashDents dents_;
};

}  // namespace game
