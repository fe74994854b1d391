#include "platform/camera/virtual_camera.hpp"

#include <vector>

#include <glm/gtc/noise.hpp>

#include "platform/camera/camera_math.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

namespace {
// The enabled virtual cameras on active objects, in the order they were enabled. The list is
// kept by onEnable/onDisable rather than searched for each frame: a level has thousands of
// components and only a handful of these.
std::vector<Ref<VirtualCamera>> gEnabled;

// Smooth noise in about [-1, 1]; each channel reads its own row of the noise field.
float noiseChannel(float t, int channel) { return glm::perlin(Vec2(t, 3.7f * float(channel) + 0.5f)); }
}  // namespace

void VirtualCamera::describe(Describe<VirtualCamera>& d) {
    d.field("follow", &VirtualCamera::follow)
        .field("lookAt", &VirtualCamera::lookAt)
        .field("followOffset", &VirtualCamera::followOffset)
        .field("offsetSpace", &VirtualCamera::offsetSpace, {"World", "TargetHeading"})
        .field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .field("damping", &VirtualCamera::damping)
        .field("aimDamping", &VirtualCamera::aimDamping)
        .field("fieldOfView", &VirtualCamera::fieldOfView)
        .field("priority", &VirtualCamera::priority)
        .field("noisePosition", &VirtualCamera::noisePosition)
        .field("noiseRotation", &VirtualCamera::noiseRotation)
        .field("noiseFrequency", &VirtualCamera::noiseFrequency)
        .field("amplitudeGain", &VirtualCamera::amplitudeGain)
        .field("frequencyGain", &VirtualCamera::frequencyGain);
}

void VirtualCamera::onEnable() {
    gEnabled.emplace_back(this);
    updatedFrame_ = -2;  // a camera switched back on starts at its place, not where it was left
}

void VirtualCamera::onDisable() {
    std::erase_if(gEnabled, [this](const Ref<VirtualCamera>& v) { return v.get() == this; });
}

VirtualCamera* VirtualCamera::live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : gEnabled)
        if (v && (!best || v->priority >= best->priority)) best = v;
    return best;
}

CameraPose VirtualCamera::updatePose() {
    const Time& t = time();
    if (updatedFrame_ != t.frameCount) {
        // A camera nobody used last frame has no motion to smooth: it goes straight to its place.
        const bool snap = updatedFrame_ < t.frameCount - 1;
        pose_ = placement(snap, t.deltaTime);
        transform().setPositionAndRotation(pose_.position, pose_.rotation);
        noiseTime_ += t.deltaTime * noiseFrequency * frequencyGain;
        updatedFrame_ = t.frameCount;
    }
    return withNoise(pose_);
}

CameraPose VirtualCamera::placement(bool snap, float dt) const {
    CameraPose pose{transform().position(), transform().rotation(), fieldOfView};
    if (Transform* target = follow) {
        Vec3 offset = followOffset;
        if (offsetSpace == OffsetSpace::TargetHeading)
            offset = angleAxis(headingOf(target->forward()), Vec3(0, 1, 0)) * offset;
        const Vec3 wanted = target->position() + offset;
        pose.position = snap ? wanted : glm::mix(pose.position, wanted, dampFraction(damping, dt));
        if (keepClear) pose.position = keepClear(*target, target->position() + lookAtOffset, pose.position);
    }
    if (Transform* target = lookAt) {
        const Vec3 toAim = target->position() + lookAtOffset - pose.position;
        if (glm::length(toAim) > 1e-4f) {
            const Quat wanted = lookRotation(toAim);
            pose.rotation = snap ? wanted : glm::slerp(pose.rotation, wanted, dampFraction(aimDamping, dt));
        }
    }
    return pose;
}

CameraPose VirtualCamera::withNoise(CameraPose pose) const {
    if (amplitudeGain == 0) return pose;
    const Vec3 shift = amplitudeGain * noisePosition *
                       Vec3(noiseChannel(noiseTime_, 0), noiseChannel(noiseTime_, 1), noiseChannel(noiseTime_, 2));
    const Vec3 turn = amplitudeGain * noiseRotation *
                      Vec3(noiseChannel(noiseTime_, 3), noiseChannel(noiseTime_, 4), noiseChannel(noiseTime_, 5));
    pose.position += pose.rotation * shift;
    pose.rotation = glm::normalize(pose.rotation * quatFromEuler(turn));
    return pose;
}

SKYRAMP_COMPONENT(VirtualCamera)

}  // namespace platform
