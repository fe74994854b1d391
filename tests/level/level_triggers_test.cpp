// The level's own trigger pieces: event volumes, swinging gates, the tween starter and the
// start countdown's beats. The volumes react to the player's car only.
#include <gtest/gtest.h>

#include "level/activtween.hpp"
#include "level/camera_change_state.hpp"
#include "level/enterance.hpp"
#include "level/give.hpp"
#include "level/race_start.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "support/physics_scene.hpp"
#include "support/test_app.hpp"
#include "trigger_scene.hpp"

using namespace platform;
using healthtest::addDriver;

namespace {

// Twenty units out along z, clear of the largest volume here, whose near face lies at z = -5.
constexpr Vec3 kOutside{0, 0, -20};
constexpr Vec3 kInside{0, 0, 0};

}  // namespace

// Both component types run through the same steps, since they differ only in the name of the event
// field they fire.
TEST(LevelTriggers, EventVolumesFireOnEveryEntryOfThePlayerOnly) {
    for (const char* type : {"Give", "cameraChangeState"}) {
        SCOPED_TRACE(type);
        skytest::TestApp app;
        auto& probe = app.scene().create("Probe").addComponent<healthtest::EventProbe>();
        GameObject& volume = skytest::addTrigger(app.scene(), "Zone", kInside, {6, 4, 6});
        if (std::string(type) == "Give") volume.addComponent<game::Give>().OnTrg = healthtest::callTo(probe);
        else volume.addComponent<game::cameraChangeState>().enteredEvents = healthtest::callTo(probe);
        // The enemy starts inside, so its entry is the first thing the volume sees.
        GameObject& enemy = addDriver(app.scene(), "Enemy", kInside);
        GameObject& player = addDriver(app.scene(), "Player", kOutside);

        // Driver cars are moved by setting their position, so a few steps are needed for the
        // physics to notice the overlap and report it.
        app.step(3);
        EXPECT_EQ(probe.hits, 0) << "an enemy car inside sets nothing off";
        // Moved out, and 20 units to the side, so that it touches neither the volume nor the
        // player's waiting place.
        enemy.transform().setPosition(kOutside + Vec3(20, 0, 0));
        for (int entry = 1; entry <= 2; ++entry) {
            player.transform().setPosition(kInside);
            app.step(3);
            player.transform().setPosition(kOutside);
            app.step(3);
            // Checked after the car has left again: the count equals the number of entries, so
            // leaving adds nothing and a volume is not used up by its first hit.
            EXPECT_EQ(probe.hits, entry);
        }
    }
}

TEST(LevelTriggers, GateOpensForThePlayerAndClosesWhenItBacksOutHalfWay) {
    skytest::TestApp app;
    GameObject& gate = skytest::addTrigger(app.scene(), "Gate", kInside, {10, 4, 10});
    auto& entrance = gate.addComponent<game::Enterance>();
    // Two leaves swinging in opposite directions, as a double gate does. A sign lost on the way
    // would show in one of them.
    for (float swing : {-90.0f, 90.0f}) {
        GameObject& hinge = app.scene().create("Hinge", &gate.transform());
        auto& tween = hinge.addComponent<TweenRotation>();
        tween.to = {0, swing, 0};
        tween.duration = 0.5f;
        // Switched off so that the leaf rests until the gate starts it; an enabled tween would
        // swing open by itself.
        tween.setEnabled(false);
        entrance.enterancegate.push_back(&hinge);
    }
    // The angle is read back in the range 0 to 360, so the leaf that swings to -90 is expected at
    // 270.
    const auto leafYaw = [&](int i) { return entrance.enterancegate[size_t(i)]->transform().localEulerAngles().y; };
    GameObject& player = addDriver(app.scene(), "Player", kOutside);
    GameObject& enemy = addDriver(app.scene(), "Enemy", kOutside + Vec3(20, 0, 0));

    enemy.transform().setPosition(kInside);
    // One second is twice the tween's length, so a leaf that had started to move would be fully
    // open by now.
    app.stepSeconds(1);
    EXPECT_NEAR(leafYaw(0), 0, 0.01f) << "the gate stays shut for an enemy";

    // The car's centre sits on the near face of the volume. It counts as entered without ever
    // passing through, which sets up the retreat below.
    player.transform().setPosition({0, 0, -5});  // half-way in, and it stops there
    app.stepSeconds(1);
    EXPECT_NEAR(leafYaw(0), 270, 0.5f);
    EXPECT_NEAR(leafYaw(1), 90, 0.5f);

    player.transform().setPosition(kOutside);  // backs out the way it came
    // The same tweens have to run backwards to zero. A gate that closed only after a full passage
    // would stay open here.
    app.stepSeconds(1);
    EXPECT_NEAR(leafYaw(0), 0, 0.5f);
    EXPECT_NEAR(leafYaw(1), 0, 0.5f);
}

TEST(LevelTriggers, ActivtweenStartsThePieceWhenThePlayerEnters) {
    skytest::TestApp app;
    GameObject& piece = app.scene().create("Platform");
    auto& move = piece.addComponent<TweenPosition>();
    move.to = {0, 10, 0};
    move.duration = 1;
    // As with the gate, the tween must be off at first, or the platform would rise without the
    // player.
    move.setEnabled(false);
    GameObject& volume = skytest::addTrigger(app.scene(), "Starter", kInside, {6, 4, 6});
    volume.addComponent<game::activtween>().tp = &move;
    GameObject& enemy = addDriver(app.scene(), "Enemy", kInside);
    GameObject& player = addDriver(app.scene(), "Player", kOutside);

    // With the enemy inside all this time, the enabled flag shows directly that nothing was
    // started.
    app.stepSeconds(0.5);
    EXPECT_FALSE(move.enabled());
    enemy.transform().setPosition(kOutside + Vec3(20, 0, 0));
    player.transform().setPosition(kInside);
    // Half a second more than the tween takes, so the platform has settled at its end value and
    // the tolerance can be tight.
    app.stepSeconds(1.5);
    EXPECT_NEAR(piece.transform().position().y, 10, 1e-3f);
}

TEST(LevelTriggers, CountdownBeatsPlayTheirClipsOnTheirSources) {
    skytest::TestApp app;
    GameObject& sounds = app.scene().create("RaceStart");
    auto& count = app.scene().create("Count", &sounds.transform()).addComponent<AudioSource>();
    auto& horn = app.scene().create("Horn", &sounds.transform()).addComponent<AudioSource>();
    // Nothing may sound by itself, or isPlaying would not prove that a beat started it.
    for (AudioSource* s : {&count, &horn}) s->playOnAwake = false;
    auto& race = sounds.addComponent<game::RaceStart>();
    // The beats and the horn have separate sources, so the horn need not cut off the last beat.
    race.countAudioSource = &count;
    race.startAudioSource = &horn;
    race.three = race.two = race.one = {"countdown_beat"};
    race.start = {"start_horn"};

    // The sources start without a clip, so the beat has to assign one before it plays. The horn
    // must stay silent until its own call.
    race.ThreeSound();
    EXPECT_EQ(count.clip.name, "countdown_beat");
    EXPECT_TRUE(count.isPlaying());
    EXPECT_FALSE(horn.isPlaying());
    race.StartSound();
    EXPECT_EQ(horn.clip.name, "start_horn");
    EXPECT_TRUE(horn.isPlaying());
}
