#pragma once
// The scene's sky and fog. Every scene load starts from the day sky; a scene's SceneSky, or
// any component, switches them (a level picks the sky of its mode).
#include "platform/core/asset_name.hpp"

namespace platform {

struct RenderSettings {
    MaterialName skybox{"sky_day"};  // a Sky material; an unknown name draws the day sky
    bool fog = true;                 // in the sky's horizon colour
    float fogStart = 80;             // metres from the camera
    float fogEnd = 450;
    float ambientIntensity = 1;
    float sunIntensity = 1;          // the sky's sun, when the scene has no sun light
};

// The running engine's settings.
[[nodiscard]] RenderSettings& renderSettings();

}  // namespace platform
