// Sources on the null device: play, restart, loop, one-shots, stop, and what enabling and
// disabling do. Playback moves on by each frame's real time, as it would on a sound card.
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "support/test_app.hpp"

namespace {

using platform::AudioSource;
using platform::ClipName;

double lengthOf(const std::string& clip) { return platform::findClip(clip)->length(); }

class AudioSourceTest : public ::testing::Test {
protected:
    // A camera with a listener and one source object holding `clip` (not playing on awake).
    AudioSource& load(const std::string& clip, bool loop = false) {
        app.loadBuilt([clip, loop](platform::Scene& s) {
            s.create("Main Camera").addComponent<platform::AudioListener>();
            auto& src = s.create("Sound").addComponent<AudioSource>();
            src.clip = {clip};
            src.loop = loop;
            src.playOnAwake = false;
        });
        return *app.scene().find("Sound")->getComponent<AudioSource>();
    }
    skytest::TestApp app;
};

TEST_F(AudioSourceTest, PlayMovesOnWithRealTimeAndEndsAfterTheClip) {
    AudioSource& src = load("select");
    src.play();
    EXPECT_TRUE(src.isPlaying());
    app.stepSeconds(0.5);
    EXPECT_NEAR(src.time(), 0.5, 0.02);
    // The game clock standing still does not hold the sound.
    platform::setTimeScale(0);
    app.stepSeconds(lengthOf("select") - 0.5 - 0.05);
    EXPECT_TRUE(src.isPlaying());
    app.stepSeconds(0.1);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceFromTheStart) {
    AudioSource& src = load("checkpoint");
    src.play();
    app.stepSeconds(1.0);
    ASSERT_GT(src.time(), 0.9f);
    src.play();
    EXPECT_TRUE(src.isPlaying());
    EXPECT_LT(src.time(), 0.01f);
    // Restarted, it plays its whole length again.
    app.stepSeconds(lengthOf("checkpoint") - 0.1);
    EXPECT_TRUE(src.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceStaysPlayingAndWrapsAround) {
    AudioSource& src = load("engine_loop", /*loop=*/true);
    src.play();
    app.stepSeconds(lengthOf("engine_loop") * 3.5);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), lengthOf("engine_loop") * 0.5, 0.03);
    // Clearing the flag lets it run out at the end of the current pass.
    src.loop = false;
    app.stepSeconds(lengthOf("engine_loop") * 0.6);
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, PitchIsThePlaybackRate) {
    AudioSource& src = load("engine_loop", /*loop=*/true);
    src.pitch = 2;
    src.play();
    app.stepSeconds(0.2);
    EXPECT_NEAR(src.time(), 0.4, 0.04);
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAndEndsAfterItsLength) {
    AudioSource& src = load("engine_loop", /*loop=*/true);
    src.playOneShot(ClipName{"coin"}, 0.5f);
    EXPECT_TRUE(src.isPlaying());
    app.stepSeconds(lengthOf("coin") - 0.05);
    EXPECT_TRUE(src.isPlaying());
    app.stepSeconds(0.1);
    EXPECT_FALSE(src.isPlaying());

    // One-shots layer over the source's own clip; stop ends both at once.
    src.play();
    src.playOneShot(ClipName{"coin"});
    src.playOneShot(ClipName{"coin"});
    app.step();
    src.stop();
    EXPECT_FALSE(src.isPlaying());
    app.stepSeconds(lengthOf("coin"));
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndPlayOnAwakeStartsOnEachEnable) {
    AudioSource& src = load("timer_tick", /*loop=*/true);
    src.playOnAwake = true;
    src.gameObject().setActive(false);
    src.gameObject().setActive(true);
    EXPECT_TRUE(src.isPlaying());
    src.setEnabled(false);
    EXPECT_FALSE(src.isPlaying());
    src.setEnabled(true);
    EXPECT_TRUE(src.isPlaying());
    src.gameObject().setActive(false);
    EXPECT_FALSE(src.isPlaying());
    // An inactive source refuses to play, as the engine has always done.
    src.play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(platform::logContains("cannot play"));
}

TEST_F(AudioSourceTest, MissingClipsPlayNothing) {
    AudioSource& src = load("no_such_clip");
    src.play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(platform::logContains("no clip called 'no_such_clip'"));
    src.clip = {};
    src.play();  // an empty source is simply silent
    src.playOneShot(ClipName{"nope"});
    EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, ASourceSurvivingASceneLoadPlaysOn) {
    AudioSource& music = load("menu_music", /*loop=*/true);
    platform::dontDestroyOnLoad(music.gameObject());
    music.play();
    app.loadBuilt([](platform::Scene& s) { s.create("Level"); }, "level");
    app.stepSeconds(1.0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(music.time(), 1.0f);
}

}  // namespace
