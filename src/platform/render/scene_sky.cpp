/*
 * Copies a scene component's sky and fog values into the engine's render settings when it is
 * enabled.
 */
#include "platform/render/scene_sky.hpp"

#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(SceneSky)

void SceneSky::describe(Describe<SceneSky>& d) {
    d.field("skybox", &SceneSky::skybox)
        .field("fog", &SceneSky::fog)
        .field("fogStart", &SceneSky::fogStart)
        .field("fogEnd", &SceneSky::fogEnd)
        .field("ambientIntensity", &SceneSky::ambientIntensity);
}

// Nothing is undone on disable; Renderer::sceneUnloading() restores the defaults. The sun's
// intensity is left alone.
void SceneSky::onEnable() {
    RenderSettings& s = renderSettings();
    s.skybox = skybox;
    s.fog = fog;
    s.fogStart = fogStart;
    s.fogEnd = fogEnd;
    s.ambientIntensity = ambientIntensity;
}

}  // namespace platform
