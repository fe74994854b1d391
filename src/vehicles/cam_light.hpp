#pragma once
// Keeps only the street lights near its camera lit: every light on the "StreetLight" layer
// within OccludeDist of the camera shines, the others are off. Lights on other layers are left
// alone. The lights are collected on the first frame.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Light;
}  // namespace platform

namespace game {

class CamLight : public platform::Component {
public:
    float OccludeDist = 250;
    std::vector<platform::Ref<platform::Light>> Lights;

    static void describe(platform::Describe<CamLight>& d);

    void start() override;
    void update() override;
};

}  // namespace game
