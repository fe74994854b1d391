#pragma once
// Keeps the virtual camera on its object out of walls: where something solid stands between
// the camera's target and the place it wants, the camera is pulled in along the line from the
// target to just short of it. The finish shots swing round the car wherever it stops, and
// without this they could end inside the course's scenery.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
template <class T>
class Describe;
class Transform;
}  // namespace platform

namespace game {

class CameraClearance : public platform::Component {
public:
    float clearance = 0.4f;  // metres kept between the camera and what it was pulled in front of

    static void describe(platform::Describe<CameraClearance>& d);

    // The camera's place pulled clear of walls, for a camera aiming from `pivot` on `target`.
    [[nodiscard]] platform::Vec3 clear(const platform::Transform& target, const platform::Vec3& pivot,
                                       const platform::Vec3& wanted) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
