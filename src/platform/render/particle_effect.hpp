#pragma once
// The look and motion of each kind of particle effect the game uses.
#include "platform/core/math.hpp"

namespace platform {

enum class ParticleEffect { Dust, Sparks, Smoke, Fire, Explosion, Mud };

struct ParticleLook {
    float rate;                   // particles a second while emitting
    int burst;                    // particles at the start of every cycle
    float lifetime;               // seconds
    float startSize, endSize;     // metres across
    float speed;                  // metres a second along the emit direction
    float spread;                 // half-angle of the emit cone, degrees
    float gravity;                // metres a second squared, downwards (negative: rises)
    float drag;                   // share of velocity lost a second
    Color startColor, endColor;   // over the particle's life
    bool additive;                // glows (fire, sparks) rather than covers (smoke, dust)
};

[[nodiscard]] const ParticleLook& particleLook(ParticleEffect effect);

}  // namespace platform
