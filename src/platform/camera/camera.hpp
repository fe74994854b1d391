#pragma once
// A view into the world: lens, clip planes, clear colour and which layers it draws. The
// renderer draws the main camera from its object's world pose (transform().position() and
// rotation(), looking along +Z with +Y up); the audio mixer hears from it while audioListener is on.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

template <class T>
class Describe;

class Camera : public Component {
public:
    float fieldOfView = 60;        // vertical, degrees
    float nearClipPlane = 0.3f;    // metres
    float farClipPlane = 1000;
    Color clearColor{0.19f, 0.30f, 0.47f, 1};
    bool fog = true;               // the scene's fog; a map looking down from high above has none
    int cullingMask = -1;          // bit n set: layer n is drawn
    int depth = 0;                 // cameras draw in rising depth, later ones over earlier ones
    Vec4 viewport{0, 0, 1, 1};     // x, y, width, height as fractions of the screen, from bottom left
    bool audioListener = true;     // the scene is heard from here (the main camera's flag counts)

    static void describe(Describe<Camera>& d);

    // The first enabled camera on an active object tagged "MainCamera", in scene order; null if none.
    [[nodiscard]] static Camera* main();
    [[nodiscard]] bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (unsigned(cullingMask) >> layer) & 1u; }
};

}  // namespace platform
