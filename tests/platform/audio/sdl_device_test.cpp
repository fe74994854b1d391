// The sound-card path: SDL's callback thread pulls the mix while the game thread starts and
// stops voices. SDL's dummy driver stands in for a card (it consumes blocks in real time).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/sdl_audio_device.hpp"

namespace {

using namespace std::chrono_literals;

TEST(SdlAudioDevice, TheCallbackPlaysVoicesWhileTheGameThreadChangesThem) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const platform::AudioClip& engine = *platform::findClip("engine_loop");
    const platform::AudioClip& coin = *platform::findClip("coin");
    (void)engine.samples();
    (void)coin.samples();
    platform::Mixer mixer;
    auto device = platform::SdlAudioDevice::open(mixer);
    ASSERT_NE(device, nullptr);

    const auto loop = mixer.play(engine, {0.5f, 1.0f, true});
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Meanwhile the game thread keeps starting, changing and stopping one-shots.
    int started = 0;
    while (mixer.position(loop) < 0.2 && std::chrono::steady_clock::now() < deadline) {
        const auto shot = mixer.play(coin, {0.3f, 1.0f + 0.01f * float(started % 50), false});
        mixer.change(loop, {0.5f, 1.0f + 0.1f * float(started % 10), true});
        if (started++ % 3 == 0) mixer.stop(shot);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(mixer.position(loop), 0.2);
    EXPECT_TRUE(mixer.playing(loop));
    device.reset();  // closing waits for the callback, then the mixer may go
}

}  // namespace
