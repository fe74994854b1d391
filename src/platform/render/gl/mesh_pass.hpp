#pragma once
// Draws the world's meshes: into the sun's shadow map, then lit (opaque, front to back), then
// glass (far to near, blended over what is behind it).
#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/shader.hpp"

namespace platform::gl {

class MeshCache;
class ShadowMap;
class TextureCache;

class MeshPass {
public:
    MeshPass();

    // Leaves the shadow map bound: bind the frame's target afterwards.
    void drawShadows(const FrameData& frame, MeshCache& meshes, ShadowMap& map);
    void drawOpaque(const FrameData& frame, MeshCache& meshes, TextureCache& textures, const ShadowMap& map);
    void drawGlass(const FrameData& frame, MeshCache& meshes, TextureCache& textures, const ShadowMap& map);
    // Draw calls of the last frame (shadow casters included).
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    void setFrameUniforms(const FrameData& frame, const ShadowMap& map);
    void drawItems(const std::vector<DrawItem>& items, MeshCache& meshes, TextureCache& textures);

    Shader lit_;
    Shader depth_;
    int drawCalls_ = 0;
};

}  // namespace platform::gl
