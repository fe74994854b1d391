// Particle effects: when they play, how long they emit, where the particles go, and that hiding
// the object clears them. Headless: the simulation runs without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/render/particle_system.hpp"
#include "support/test_app.hpp"

namespace {

using platform::ParticleEffect;
using platform::ParticleSystem;

// Sets the fields while the scene is being built, so they are in place when the effect starts by
// itself. The reference returned stays valid while that scene is loaded.
ParticleSystem& addEffect(skytest::TestApp& app, ParticleEffect effect, bool loop, bool playOnAwake = true) {
    ParticleSystem* made = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        auto& ps = s.create("Effect").addComponent<ParticleSystem>();
        ps.effect = effect;
        ps.loop = loop;
        ps.playOnAwake = playOnAwake;
        made = &ps;
    });
    return *made;
}

TEST(ParticleSystem, ABurstEffectFiresOnceAndFadesAway) {
    skytest::TestApp app;
    ParticleSystem& boom = addEffect(app, ParticleEffect::Explosion, false);
    // No step has run yet: the burst is already out when the load returns.
    EXPECT_EQ(int(boom.particles().size()), boom.look().burst) << "the burst comes out as the object shows";
    EXPECT_TRUE(boom.isPlaying());
    // Two separate clocks follow. The effect stops playing after its duration, but the particles
    // already out live on for their own lifetime, so the test waits for both, with a margin on
    // each.
    app.stepSeconds(boom.duration + 0.1);
    EXPECT_FALSE(boom.isPlaying()) << "no loop: one cycle";
    app.stepSeconds(boom.look().lifetime * 1.3);
    EXPECT_TRUE(boom.particles().empty());
}

TEST(ParticleSystem, ALoopingEffectEmitsUntilStopped) {
    skytest::TestApp app;
    ParticleSystem& smoke = addEffect(app, ParticleEffect::Smoke, true);
    app.stepSeconds(3);
    EXPECT_TRUE(smoke.isPlaying());
    const size_t steady = smoke.particles().size();
    // Once the first particles start to die, births and deaths balance at rate times lifetime: 10
    // a second living 2 seconds would hold at about 20. The tolerance is one second's worth of
    // particles.
    EXPECT_NEAR(double(steady), smoke.look().rate * smoke.look().lifetime, smoke.look().rate * 1.0);

    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_EQ(smoke.particles().size(), steady) << "stopping leaves the smoke out there to fade";
    app.stepSeconds(smoke.look().lifetime * 1.3);
    EXPECT_TRUE(smoke.particles().empty());

    smoke.play();
    app.stepSeconds(0.5);
    // Passing true also removes the particles at once, where the plain stop above let them fade.
    // The half second before it makes sure there is something to remove.
    smoke.stop(true);
    EXPECT_TRUE(smoke.particles().empty());
}

TEST(ParticleSystem, HidingClearsAndShowingPlaysAgain) {
    skytest::TestApp app;
    ParticleSystem& fire = addEffect(app, ParticleEffect::Fire, true);
    app.stepSeconds(0.5);
    ASSERT_FALSE(fire.particles().empty());
    fire.gameObject().setActive(false);
    EXPECT_TRUE(fire.particles().empty());
    EXPECT_FALSE(fire.isPlaying());
    // Showing the object starts the effect afresh because playOnAwake is on, the default in
    // addEffect.
    fire.gameObject().setActive(true);
    EXPECT_TRUE(fire.isPlaying());
}

TEST(ParticleSystem, WithoutPlayOnAwakeItWaitsForPlay) {
    skytest::TestApp app;
    ParticleSystem& dust = addEffect(app, ParticleEffect::Dust, true, false);
    app.stepSeconds(1);
    EXPECT_FALSE(dust.isPlaying());
    EXPECT_TRUE(dust.particles().empty());
    dust.play();
    app.stepSeconds(0.5);
    EXPECT_FALSE(dust.particles().empty());
}

TEST(ParticleSystem, ParticlesLeaveAlongForwardAndStandStillAtTimeScaleZero) {
    skytest::TestApp app;
    ParticleSystem& mud = addEffect(app, ParticleEffect::Mud, false);
    // Turned -90 degrees about X, as a hard landing places its mud: forward points up.
    mud.transform().setEulerAngles({-90, 0, 0});
    // The burst fired during the load still flies along the old direction. It has to be cleared
    // first, so that play() sends out one that follows the turned transform.
    mud.stop(true);
    mud.play();
    platform::Vec3 mean(0);
    for (const auto& p : mud.particles()) mean += glm::normalize(p.velocity);
    mean /= float(mud.particles().size());
    // Averages directions, not speeds: 1 would mean that all fly straight up, and the spread of
    // the spray lowers it.
    EXPECT_GT(mean.y, 0.7f);

    // Steps still run at scale zero, but no game time passes, so the position must stay exactly
    // equal.
    platform::setTimeScale(0);
    const platform::Vec3 before = mud.particles().front().position;
    app.stepSeconds(0.5);
    EXPECT_EQ(mud.particles().front().position, before);
}

TEST(ParticleSystem, NeverHoldsMoreThanItsMaximum) {
    skytest::TestApp app;
    // Starts without playing, so the limit and the rate are set before the first particle comes
    // out.
    ParticleSystem& sparks = addEffect(app, ParticleEffect::Sparks, true, false);
    sparks.maxParticles = 25;
    sparks.rate = 10;
    sparks.play();
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        app.step();
        // Looks after every step, because an overshoot in between could be gone by the end.
        // Reaching exactly 25 also proves that the limit was really met.
        most = std::max(most, sparks.particles().size());
    }
    EXPECT_EQ(most, 25u);
}

}  // namespace
