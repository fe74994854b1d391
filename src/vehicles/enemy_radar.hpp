#pragma once
// The radar of an enemy level: each tracked object (an enemy car) carries a marker, drawn only by
// the radar's camera (layer "Radar"). A tracked object further than `switchDistance` from the
// radar is shown on the rim instead, at that distance in its direction, so the player always sees
// which way the enemies are. Markers go with their objects: a destroyed enemy leaves the radar.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/prefab.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class EnemyRadar : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> trackedObjects;
    platform::Prefab radarPrefab;     // the marker
    float switchDistance = 100;       // the radar's radius, metres
    platform::Ref<platform::Transform> helpTransform;  // aims from the centre at a far marker
    std::vector<platform::Ref<platform::GameObject>> radarObjects, borderObjects;  // per tracked object

    static void describe(platform::Describe<EnemyRadar>& d);

    void start() override;
    void update() override;

private:
    [[nodiscard]] platform::Vec3 directionTo(const platform::Vec3& marker);
};

}  // namespace game
