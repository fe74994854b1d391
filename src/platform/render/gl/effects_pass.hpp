#pragma once
// Particles (covering ones, then glowing ones) and lens flares, over the lit world.
#include "platform/render/gl/frame_data.hpp"
#include "platform/render/gl/sprite_batch.hpp"

namespace platform::gl {

class TextureCache;

class EffectsPass {
public:
    void draw(FrameData& frame, TextureCache& textures);

private:
    void addParticles(const FrameView& view, const ParticleSystem& system);

    SpriteBatch batch_;
};

}  // namespace platform::gl
