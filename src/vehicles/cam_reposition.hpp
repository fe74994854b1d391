#pragma once
// Keeps the shoulder camera rig on its object at its default placement: every frame the rig
// sits over the left shoulder at (Ydefault, Zdefault), with the lens at its default zoom, and
// (with AssignSave) turns at this component's smoothness and sensitivity.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class ShoulderCamera;
}  // namespace platform

namespace game {

class CamReposition : public platform::Component {
public:
    float Ydefault = 1.6f;
    float Zdefault = -3.0f;
    float Sensitivity = 3;
    float smoothness = 8;
    bool AssignSave = true;

    static void describe(platform::Describe<CamReposition>& d);

    void start() override;
    void update() override;

private:
    platform::Ref<platform::ShoulderCamera> rig_;
};

}  // namespace game
