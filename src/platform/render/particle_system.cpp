/*
 * Spawns, moves and retires the particles of one effect. play() seeds the generator, restarts the
 * cycle and emits the first burst; update() then adds particles by rate, repeats the burst at each
 * loop, and moves what is alive. Movement goes on after emission stops, so remaining particles can
 * finish their lives.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(ParticleSystem)

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("effect", &ParticleSystem::effect, {"Dust", "Sparks", "Smoke", "Fire", "Explosion", "Mud"})
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("rate", &ParticleSystem::rate)
        .field("size", &ParticleSystem::size)
        .field("speed", &ParticleSystem::speed)
        .field("tint", &ParticleSystem::tint)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop);
}

// A xorshift generator: the same seed gives the same sequence, and a state of zero would stay
// zero, which is why play() replaces it with 1. The low 24 bits fit a float exactly, and the
// result can be both 0 and 1.
float ParticleSystem::random01() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return float(seed_ & 0xffffffu) / float(0xffffff);
}

void ParticleSystem::play() {
    // Reproducible runs, yet two effects started together do not look alike.
    seed_ = unsigned(std::hash<std::string>{}(gameObject().name())) ^ unsigned(time().frameCount * 2654435761u);
    if (seed_ == 0) seed_ = 1;
    playing_ = true;
    cycleTime_ = 0;
    pending_ = 0;
    emit(int(std::lround(float(look().burst) * rate)));
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::emit(int count) {
    const ParticleLook& l = look();
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    const float cone = l.spread * kDegToRad;
    // At the limit new particles are skipped and the living ones stay.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // A direction in the cone around +Z, uniform over its cap.
        const float cosA = lerp(1.0f, std::cos(cone), random01());
        const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
        const float around = random01() * 2 * kPi;
        const Vec3 local(sinA * std::cos(around), sinA * std::sin(around), cosA);
        Particle p;
        p.position = origin + rotation * Vec3((random01() - 0.5f) * 0.3f * size, (random01() - 0.5f) * 0.3f * size, 0);
        p.velocity = rotation * local * (l.speed * speed * lerp(0.6f, 1.2f, random01()));
        p.lifetime = l.lifetime * lerp(0.7f, 1.2f, random01());
        p.spin = random01() * 2 * kPi;
        particles_.push_back(p);
    }
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop(true);
}

void ParticleSystem::update() {
    const float dt = time().deltaTime;
    const ParticleLook& l = look();
    if (playing_) {
        cycleTime_ += dt;
        // The fraction is carried to the next frame. At 30 a second and 60 frames a second each
        // frame adds 0.5, so one particle leaves every second frame; rounding per frame would lose
        // or double them.
        pending_ += l.rate * rate * dt;
        const int n = int(pending_);
        pending_ -= float(n);
        emit(n);
        if (cycleTime_ >= duration) {
            if (loop) {
                // The overshoot is kept so that cycles do not drift: 1.02 s into a 1 s cycle
                // continues at 0.02. The lower bound avoids fmod by zero, which gives NaN.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                emit(int(std::lround(float(l.burst) * rate)));
            } else {
                playing_ = false;
            }
        }
    }
    // Exponential decay makes drag independent of the frame rate: two steps of half the length
    // multiply to the same factor. A drag of 1.2 over 1/60 s keeps about 98% of the velocity.
    const float keep = std::exp(-l.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= l.gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace platform
