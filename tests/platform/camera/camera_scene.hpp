#pragma once
// A level-like camera set-up for the camera tests: a main camera with a brain, and helpers to add
// virtual cameras and targets to the scene being built.
#include <string>

#include "platform/camera/camera.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/core/scene.hpp"

namespace skytest {

struct MainCameraRig {
    platform::GameObject* object = nullptr;
    platform::Camera* camera = nullptr;
    platform::CameraBrain* brain = nullptr;

    static MainCameraRig add(platform::Scene& s) {
        MainCameraRig rig;
        rig.object = &s.create("CameraMain");
        rig.object->setTag("MainCamera");
        rig.camera = &rig.object->addComponent<platform::Camera>();
        rig.brain = &rig.object->addComponent<platform::CameraBrain>();
        return rig;
    }
    [[nodiscard]] platform::Vec3 position() const { return object->transform().position(); }
    [[nodiscard]] platform::Quat rotation() const { return object->transform().rotation(); }
};

// A fixed virtual camera (no targets, no damping) standing at `position`.
inline platform::VirtualCamera& addFixedCamera(platform::Scene& s, const std::string& name,
                                               const platform::Vec3& position, int priority = 10) {
    auto& object = s.create(name);
    object.transform().setPosition(position);
    auto& vcam = object.addComponent<platform::VirtualCamera>();
    vcam.priority = priority;
    return vcam;
}

}  // namespace skytest
