#pragma once
// A light on its object. Point lights (street lights, lamps) shine around their position within
// `range`; the renderer lights each frame with the eight enabled ones nearest the camera.
// A sun shines along its object's forward axis, from infinitely far, and casts the shadows; the
// first enabled sun wins, and without one the sky's own sun lights the scene.
// Switching a light off is disabling the component (or its object).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

template <class T>
class Describe;

enum class LightType { Point, Sun };

class Light : public Component {
public:
    LightType kind = LightType::Point;  // ("type" names the component in scene files)
    Color color{1.0f, 0.9f, 0.7f, 1};
    float intensity = 1;
    float range = 12;  // metres, point lights

    static void describe(Describe<Light>& d);
};

}  // namespace platform
