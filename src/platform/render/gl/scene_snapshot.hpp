#pragma once
// Reads the scene into a FrameData: camera, sun, sky, point lights, and the renderers in view
// (or in the sun's shadow box), culled by their bounds.
#include "platform/render/gl/frame_data.hpp"

namespace platform {
class Scene;
struct CameraView;
struct RenderSettings;
}

namespace platform::gl {

struct ShadowFit {
    float radius = 45;       // metres around the point the camera looks at
    int resolution = 2048;   // texels across the shadow map
};

// The main view: its sun shadow is fitted round what it looks at.
void takeSnapshot(const Scene& scene, const RenderSettings& settings, int width, int height, const ShadowFit& fit,
                  FrameData& out);
// An inset's view at its own size in pixels; it draws with the main view's sun shadow.
void takeInsetSnapshot(const Scene& scene, const RenderSettings& settings, const CameraView& camera, int width,
                       int height, const Mat4& shadowViewProjection, FrameData& out);

}  // namespace platform::gl
