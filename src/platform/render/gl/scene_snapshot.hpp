#pragma once
// Reads the scene into a FrameData: camera, sun, sky, point lights, and the renderers in view
// (or in the sun's shadow box), culled by their bounds.
#include "platform/render/gl/frame_data.hpp"

namespace platform {
class Scene;
struct RenderSettings;
}

namespace platform::gl {

struct ShadowFit {
    float radius = 45;       // metres around the point the camera looks at
    int resolution = 2048;   // texels across the shadow map
};

void takeSnapshot(const Scene& scene, const RenderSettings& settings, int width, int height, const ShadowFit& fit,
                  FrameData& out);

}  // namespace platform::gl
