#pragma once
// Puts its scene's sky and fog in place when it is enabled: how a scene file picks its look.
#include "platform/core/component.hpp"
#include "platform/render/render_settings.hpp"

namespace platform {

template <class T>
class Describe;

class SceneSky : public Component {
public:
    MaterialName skybox{"sky_day"};
    bool fog = true;
    float fogStart = 80;
    float fogEnd = 450;
    float ambientIntensity = 1;

    static void describe(Describe<SceneSky>& d);
    void onEnable() override;
};

}  // namespace platform
