#pragma once
// A billboard particle effect: dust, sparks, smoke, fire, an explosion or mud. Particles leave
// along the object's forward axis (+Z) and live in world space. It plays whenever its object is
// shown (with playOnAwake) or when play() is called, emits for `duration` seconds of game time
// (again and again with `loop`), and clears when its object is hidden.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/particle_effect.hpp"

namespace platform {

template <class T>
class Describe;

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float spin = 0;  // sprite rotation, radians
};

class ParticleSystem : public Component {
public:
    ParticleEffect effect = ParticleEffect::Dust;
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;   // seconds of one emission cycle
    float rate = 1;       // times the effect's own rate and burst
    float size = 1;       // times the effect's particle size
    float speed = 1;      // times the effect's speed
    Color tint;
    int maxParticles = 300;

    static void describe(Describe<ParticleSystem>& d);

    void play();
    // Stops emitting; the particles out there fade on unless `clear`.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    void emit(int count);
    // True while it emits (from play until stop, or the end of a cycle that does not loop).
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    [[nodiscard]] const ParticleLook& look() const { return particleLook(effect); }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    [[nodiscard]] float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float pending_ = 0;  // fractional particles owed by the rate
    unsigned seed_ = 0x9e3779b9u;
};

}  // namespace platform
