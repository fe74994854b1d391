// What comes out of the mixer: the listener volume and pause, the listener being there at all,
// and many loud sources at once never clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "support/test_app.hpp"

namespace {

using platform::AudioListener;
using platform::AudioSource;

// Each test adds sources to one prepared scene, runs real time through the app, and judges the
// float samples that come out. SetUp installs a capture sink that appends each rendered stereo
// block to one buffer, and peakOver empties that buffer, steps the app and takes the largest
// absolute sample. Settings changed just before a measurement need a couple of frames to settle
// first, or the tail of the old level would land in the new capture. The listener's volume and
// pause are set through static calls, while muting belongs to a source.
class MixTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([](platform::Scene& s) {
            s.create("Main Camera").addComponent<AudioListener>();
            s.create("Sounds");
        });
        // The count given to the sink is in frames of two interleaved samples, hence the doubling
        // when the end pointer is worked out.
        system().setCaptureSink([this](const float* stereo, int frames) {
            captured.insert(captured.end(), stereo, stereo + size_t(frames) * 2);
        });
    }
    platform::AudioSystem& system() { return *app.engine().module<platform::AudioSystem>(); }
    AudioSource& addSource(const std::string& clip, bool loop, float volume = 1) {
        // Every source goes on the same object as one more component, so tests must keep the
        // returned reference: a lookup by object could not tell them apart.
        auto& src = app.scene().find("Sounds")->addComponent<AudioSource>();
        src.playOnAwake = false;
        src.clip = {clip};
        src.loop = loop;
        src.volume = volume;
        return src;
    }
    // The loudest sample of what the next `seconds` sound like.
    float peakOver(double seconds) {
        // Dropping what earlier steps captured makes the peak cover only the coming span.
        captured.clear();
        app.stepSeconds(seconds);
        float peak = 0;
        for (float s : captured) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    skytest::TestApp app;
    std::vector<float> captured;
};

TEST_F(MixTest, TheListenerVolumeScalesAndZeroSilencesTheMix) {
    AudioSource& music = addSource("gameplay_music", true);
    music.play();
    const float full = peakOver(1.0);
    EXPECT_GT(full, 0.2f);
    AudioListener::setVolume(0.5f);
    app.step(2);  // the change glides in over a few milliseconds
    // Half volume should bring the peak to about half. The bound of 0.75 leaves room because this
    // second covers a later passage of the music: a full peak of 0.4 must fall below 0.3.
    EXPECT_LT(peakOver(1.0), full * 0.75f);
    AudioListener::setVolume(0);
    // The check that follows wants exact zero, so the glide down has to finish before the buffer
    // is cleared.
    app.step(2);
    EXPECT_EQ(peakOver(1.0), 0.0f);
    EXPECT_TRUE(music.isPlaying());  // muted, not stopped
    AudioListener::setVolume(1);
    app.step(2);
    EXPECT_GT(peakOver(0.5), 0.2f);
}

TEST_F(MixTest, NothingIsHeardWithoutAnEnabledListener) {
    addSource("air_wind", true).play();
    EXPECT_GT(peakOver(0.5), 0.05f);
    auto* camera = app.scene().find("Main Camera");
    camera->getComponent<AudioListener>()->setEnabled(false);
    app.step(2);
    EXPECT_EQ(peakOver(0.5), 0.0f);
    camera->getComponent<AudioListener>()->setEnabled(true);
    app.step(2);
    EXPECT_GT(peakOver(0.5), 0.05f);
    camera->setActive(false);  // switching the camera off is the same
    app.step(2);
    EXPECT_EQ(peakOver(0.5), 0.0f);
}

TEST_F(MixTest, MutedSourceAndListenerPauseAreSilentButPauseHoldsThePlace) {
    AudioSource& wind = addSource("air_wind", true);
    wind.play();
    wind.mute = true;
    app.step(2);
    EXPECT_EQ(peakOver(0.5), 0.0f);
    wind.mute = false;
    AudioListener::setPaused(true);
    app.step();
    // Read after a paused frame, so the place compared below is one taken with the pause already
    // in force.
    const float heldAt = wind.time();
    EXPECT_EQ(peakOver(0.5), 0.0f);
    EXPECT_FLOAT_EQ(wind.time(), heldAt);
    AudioListener::setPaused(false);
    EXPECT_GT(peakOver(0.5), 0.05f);
    // Half a second of sound should move the place on by about 0.5, and 0.4 leaves slack.
    EXPECT_GT(wind.time(), heldAt + 0.4f);
}

TEST_F(MixTest, ManyLoudSourcesAtOnceNeverClip) {
    // Six clips times ten makes 60 sources, all started before the next frame.
    std::vector<AudioSource*> sources;
    for (const char* clip : {"explosion", "start_horn", "jump", "gameplay_music", "coin", "engine_loop"})
        for (int i = 0; i < 10; ++i) sources.push_back(&addSource(clip, false));
    for (AudioSource* s : sources) s->play();
    const float peak = peakOver(1.0);
    // The lower bound keeps a silent or heavily turned-down mix from passing as one that does not
    // clip.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.0f);
}

TEST_F(MixTest, ALoneSoundUnderTheCeilingComesOutAsItIs) {
    addSource("coin", false).play();
    float clipPeak = 0;
    for (float s : platform::findClip("coin")->samples()) clipPeak = std::max(clipPeak, std::fabs(s));
    EXPECT_NEAR(peakOver(0.7), clipPeak, clipPeak * 0.01f);
}

TEST_F(MixTest, TheNullDeviceRendersExactlyTheRealTimeThatPassed) {
    addSource("select", false).play();
    app.stepSeconds(0.5);
    // The sink was installed after the scene loaded and nothing has stepped since, so the buffer
    // holds this half second alone. It counts floats, not frames: at a rate of 48000 that would be
    // 24000 frames and 48000 floats.
    EXPECT_EQ(captured.size(), size_t(platform::kAudioSampleRate / 2) * 2);
}

}  // namespace
