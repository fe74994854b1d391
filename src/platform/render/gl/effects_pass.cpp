/*
 * Gathers the frame's particles and flares as sprites in one shared batch, and flushes it whenever
 * the texture or the blending changes. Particle systems are sorted far to near, covering ones are
 * flushed before glowing ones, and flares go last. Sprites that were added must be flushed before
 * the next group starts, since a flush applies one texture and one kind of blending.
 */
#include "platform/render/gl/effects_pass.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/render/gl/texture_cache.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/particle_system.hpp"

namespace platform::gl {
namespace {

Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void EffectsPass::addParticles(const FrameView& view, const ParticleSystem& system) {
    const ParticleLook& look = system.look();
    for (const Particle& p : system.particles()) {
        // The floor keeps a lifetime of zero from dividing by zero.
        const float t = clamp01(p.age / std::max(p.lifetime, 1e-3f));
        Color c = times(mix(look.startColor, look.endColor, t), system.tint);
        // Alpha ramps up over the first tenth of the life: at t = 0.05 it is halved, from t = 0.1
        // on it is left alone.
        c.a *= std::min(1.0f, t * 10.0f);  // no popping in
        const float size = lerp(look.startSize, look.endSize, t) * system.size;
        batch_.add(view, p.position, size, p.spin + p.age * 0.6f, c);
    }
}

void EffectsPass::draw(FrameData& frame, TextureCache& textures) {
    const FrameView& view = frame.view;
    const Texture& soft = textures.get("particle");
    auto distance = [&](const ParticleSystem* s) { return glm::distance(s->transform().position(), view.eye); };
    // Covering sprites blend over what is already drawn, so far systems must come first. This
    // reorders the frame's own list, and only whole systems, not the particles within one.
    std::sort(frame.particles.begin(), frame.particles.end(),
              [&](const ParticleSystem* a, const ParticleSystem* b) { return distance(a) > distance(b); });
    for (const bool additive : {false, true}) {
        for (const ParticleSystem* system : frame.particles)
            if (system->look().additive == additive) addParticles(view, *system);
        batch_.flush(view, soft, additive);
    }

    for (const FlareItem& f : frame.flares) {
        const Vec3 toEye = view.eye - f.position;
        const float dist = glm::length(toEye);
        if (dist < 1e-3f) continue;
        const Vec3 dir = toEye / dist;
        const float facing = f.flare->directional ? std::max(0.0f, glm::dot(glm::normalize(f.forward), dir)) : 1.0f;
        // A flare facing the eye gets k = 1, one 60 degrees off 0.15 + 0.85 * 0.25 = 0.36, and one
        // turned away keeps 0.15.
        const float k = 0.15f + 0.85f * facing * facing;
        // Grows a little with distance so far headlights still read on a small screen.
        const float size = f.flare->size * (1 + dist * 0.015f) * (0.6f + 0.4f * k);
        Color c = f.flare->color;
        c.a *= clamp01(f.flare->brightness * k);
        // Pulled towards the eye so the lamp's own body does not hide it.
        batch_.add(view, f.position + dir * std::min(0.5f, size * 0.4f), size, 0, c);
    }
    batch_.flush(view, textures.get("flare"), true);
}

}  // namespace platform::gl
