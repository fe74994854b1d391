/*
 * Gives each tracked object two markers in start(), one that stays on it and one for the rim, then
 * each frame shows one of the pair by switching layers. The two lists are filled together, so the
 * same index in both belongs to the same object.
 */
#include "vehicles/enemy_radar.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/build_settings.hpp"

namespace game {

using platform::Vec3;

void EnemyRadar::describe(platform::Describe<EnemyRadar>& d) {
    d.field("trackedObjects", &EnemyRadar::trackedObjects)
        .field("radarPrefab", &EnemyRadar::radarPrefab)
        .field("switchDistance", &EnemyRadar::switchDistance)
        .field("helpTransform", &EnemyRadar::helpTransform)
        .field("radarObjects", &EnemyRadar::radarObjects)
        .field("borderObjects", &EnemyRadar::borderObjects);
}

SKYRAMP_COMPONENT(EnemyRadar)

void EnemyRadar::start() {
    if (!radarPrefab) return;
    const platform::Quat flat = platform::quatFromEuler({-90, 0, 0});
    for (const auto& tracked : trackedObjects) {
        // A skipped entry leaves no gap: with A, null, B tracked, B's markers are at index 1, so
        // these indices need not match trackedObjects.
        if (!tracked) continue;
        platform::Transform& t = tracked->transform();
        for (auto* list : {&radarObjects, &borderObjects})
            list->emplace_back(&platform::scene().instantiate(*radarPrefab.root, t.position(), flat, &t));
    }
}

Vec3 EnemyRadar::directionTo(const Vec3& marker) {
    if (platform::Transform* aim = helpTransform.get()) {
        // Moved to the centre before it aims, since the direction is taken from where the helper
        // stands.
        aim->setPosition(transform().position());
        aim->lookAt(marker);
        return aim->forward();
    }
    // Needs a marker away from the centre, as a zero vector has no direction; update() asks only
    // for markers beyond switchDistance.
    return glm::normalize(marker - transform().position());
}

void EnemyRadar::update() {
    static const int radar = platform::layerFromName("Radar");
    static const int invisible = platform::layerFromName("Invisible");
    const Vec3 centre = transform().position();
    for (size_t i = 0; i < radarObjects.size() && i < borderObjects.size(); ++i) {
        // A destroyed enemy took its markers with it.
        platform::GameObject* marker = radarObjects[i].get();
        platform::GameObject* rim = borderObjects[i].get();
        if (!marker || !rim) continue;
        // The rim marker is pinned to the rim: its own place is no measure of the enemy's.
        const Vec3 at = marker->transform().position();
        if (glm::distance(at, centre) > switchDistance) {
            // An enemy 250 m away with a radius of 100 gets its rim marker 100 m out in the same
            // direction. This is set again each frame because the rim marker is a child of the
            // enemy and moves with it.
            rim->transform().setPosition(centre + switchDistance * directionTo(at));
            rim->setLayer(radar);
            marker->setLayer(invisible);
        } else {
            rim->setLayer(invisible);
            marker->setLayer(radar);
        }
    }
}

}  // namespace game
