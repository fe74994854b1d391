#pragma once
// A glow sprite at its object, as headlights and beacons show: brightest seen from in front
// (along the object's forward axis), hidden behind whatever stands in front of it.
// Switching it off is disabling the component (or its object).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

template <class T>
class Describe;

class LensFlare : public Component {
public:
    Color color{1.0f, 0.95f, 0.82f, 1};
    float brightness = 1;
    float size = 1.2f;         // metres across the glow
    bool directional = true;   // false: as bright from every side

    static void describe(Describe<LensFlare>& d);
};

}  // namespace platform
