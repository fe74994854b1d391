/*
 * Gathers the lights of one layer at start, then switches each by its distance from this object
 * every frame. Lights created later, or moved to the layer later, are not picked up.
 */
#include "vehicles/cam_light.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/data/build_settings.hpp"
#include "platform/render/light.hpp"

namespace game {

void CamLight::describe(platform::Describe<CamLight>& d) { d.field("OccludeDist", &CamLight::OccludeDist); }

SKYRAMP_COMPONENT(CamLight)

void CamLight::start() {
    // Only the street lights: the others are never touched, so there is no need to walk them.
    const int streetLight = platform::layerFromName("StreetLight");
    Lights.clear();
    for (platform::Light* light : platform::findObjectsOfType<platform::Light>(true))
        if (light->gameObject().layer() == streetLight) Lights.emplace_back(light);
}

void CamLight::update() {
    const platform::Vec3 eye = transform().position();
    // Squared distances are compared, which spares a square root per light: a reach of 250 becomes
    // 62500.
    const float reach = OccludeDist * OccludeDist;
    for (const auto& light : Lights) {
        // A light destroyed since start leaves an empty reference behind.
        if (!light) continue;
        const platform::Vec3 d = light->transform().position() - eye;
        light->setEnabled(glm::dot(d, d) <= reach);
    }
}

}  // namespace game
