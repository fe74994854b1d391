// The synthesised clips: each is the length it declares, sounds (not silent), stays clear of
// clipping, and the loops join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.hpp"

namespace {

struct Level {
    float peak = 0;
    double rms = 0;
};

Level levelOf(const std::vector<float>& samples) {
    Level l;
    double sum = 0;
    for (float s : samples) {
        l.peak = std::max(l.peak, std::fabs(s));
        sum += double(s) * s;
    }
    l.rms = std::sqrt(sum / double(std::max<size_t>(1, samples.size())));
    return l;
}

TEST(ClipLibrary, EveryClipHasItsLengthAndASaneLevel) {
    platform::synthesiseAllClips();
    ASSERT_FALSE(platform::clipNames().empty());
    for (const std::string& name : platform::clipNames()) {
        SCOPED_TRACE(name);
        const platform::AudioClip* clip = platform::findClip(name);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->samples();
        ASSERT_EQ(s.size(), size_t(clip->frames()) * clip->channels());
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        const Level l = levelOf(s);
        EXPECT_GT(l.peak, 0.3f);
        EXPECT_LT(l.peak, 0.95f);
        EXPECT_GT(l.rms, 0.01);
    }
}

TEST(ClipLibrary, LoopsJoinWithoutAJump) {
    for (const char* name : {"engine_loop", "air_wind", "menu_music", "gameplay_music", "timer_tick"}) {
        SCOPED_TRACE(name);
        const platform::AudioClip& clip = *platform::findClip(name);
        const auto& s = clip.samples();
        const int ch = clip.channels();
        // The step from the last frame to the first is no bigger than the clip's usual steps.
        float largestStep = 0;
        for (size_t i = ch; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - ch]));
        for (int c = 0; c < ch; ++c) EXPECT_LE(std::fabs(s[size_t(c)] - s[s.size() - ch + c]), largestStep);
    }
}

TEST(ClipLibrary, UnknownNamesAreNotClips) {
    EXPECT_EQ(platform::findClip("coin "), nullptr);
    EXPECT_EQ(platform::findClip(""), nullptr);
    EXPECT_NE(platform::findClip(platform::ClipName{"coin"}), nullptr);
}

}  // namespace
