#include "platform/render/particle_effect.hpp"

namespace platform {

const ParticleLook& particleLook(ParticleEffect effect) {
    static const ParticleLook looks[] = {
        // Dust: pale puffs that spread and hang.
        {30, 6, 1.6f, 0.6f, 2.4f, 1.5f, 60, -0.3f, 1.2f, {0.86f, 0.78f, 0.64f, 0.55f}, {0.9f, 0.84f, 0.74f, 0}, false},
        // Sparks: quick, hot, falling.
        {60, 12, 0.5f, 0.14f, 0.04f, 9.0f, 35, 9.8f, 0.5f, {1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.45f, 0.1f, 0}, true},
        // Smoke: dark, rising, growing.
        {14, 0, 2.8f, 0.7f, 3.2f, 1.2f, 15, -1.2f, 0.6f, {0.3f, 0.3f, 0.32f, 0.7f}, {0.55f, 0.55f, 0.58f, 0}, false},
        // Fire: licks upwards and shrinks.
        {45, 0, 0.8f, 1.0f, 0.25f, 1.6f, 12, -2.5f, 0.8f, {1.0f, 0.75f, 0.25f, 0.9f}, {0.9f, 0.15f, 0.05f, 0}, true},
        // Explosion: one big hot burst.
        {0, 70, 1.0f, 1.2f, 3.5f, 10.0f, 90, 1.0f, 2.5f, {1.0f, 0.85f, 0.4f, 1}, {0.8f, 0.2f, 0.05f, 0}, true},
        // Mud: brown clods thrown up that fall back.
        {0, 40, 1.2f, 0.35f, 0.5f, 6.5f, 40, 9.8f, 0.3f, {0.38f, 0.26f, 0.15f, 1}, {0.32f, 0.22f, 0.13f, 0}, false},
    };
    return looks[int(effect)];
}

}  // namespace platform
