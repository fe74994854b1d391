/*
 * Owns the mixer and decides what drives it: a sound device when one is open, otherwise
 * beginFrame(), which moves it on by the frame's real time and feeds a capture sink if there is
 * one. After the late update the sources' fields, the listener volume and the pause are carried to
 * the mixer. Sources and listeners are held as plain pointers, so they must remove themselves
 * before they die.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/sdl_audio_device.hpp"
#include "platform/audio/wav_writer.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    if (const char* path = std::getenv("SKYRAMP_AUDIO_WAV"); path && *path) {
        recording_ = std::make_unique<WavWriter>(path, Mixer::kChannels, kAudioSampleRate);
        if (recording_->ok()) {
            logInfo(std::string("audio: recording the mix to ") + path);
            setCaptureSink([this](const float* stereo, int frames) {
                recording_->write(stereo, size_t(frames) * Mixer::kChannels);
            });
            // A recording takes the place of the device: device_ stays null, so beginFrame()
            // produces the mix.
            return;
        }
        logWarning(std::string("audio: cannot write the recording ") + path);
        recording_.reset();
    }
    if (engine.config().headless) return;
    // Every clip is made before the card starts, so its thread never waits for synthesis.
    synthesiseAllClips();
    device_ = SdlAudioDevice::open(mixer_);
}

AudioSystem::~AudioSystem() {
    device_.reset();  // the callback stops before the mixer goes
    if (recording_ && !recording_->close()) logWarning("audio: the recording could not be finished");
}

void AudioSystem::setCaptureSink(CaptureSink sink) {
    if (device_) {
        logWarning("audio: the mix goes to the sound device and cannot be captured");
        return;
    }
    sink_ = std::move(sink);
}

void AudioSystem::beginFrame() {
    if (device_) return;
    // The fraction is carried over so that sound keeps step with time: at 144 frames per second
    // 333.33 samples are due, giving 333, 333 and then about 334.
    owedFrames_ += double(engine_.time().unscaledDeltaTime) * kAudioSampleRate;
    const int frames = int(std::floor(owedFrames_));
    owedFrames_ -= frames;
    if (frames <= 0) return;
    // With no one to take the samples, the mixer is only moved on, so sounds still end on time.
    if (!sink_) {
        mixer_.advance(frames);
        return;
    }
    block_.resize(size_t(frames) * Mixer::kChannels);
    mixer_.mix(block_.data(), frames);
    sink_(block_.data(), frames);
}

void AudioSystem::afterLateUpdate() {
    for (AudioSource* s : sources_) s->syncVoices(mixer_);
    // With no listener the gain is zero but the voices go on, so sound returns in mid-clip.
    mixer_.setMasterGain(listening() && !muted_ ? AudioListener::volume() : 0.0f);
    mixer_.setPaused(AudioListener::paused());
    if (!listening() && !toldNoListener_ && mixer_.playingCount() > 0) {
        debugLog("audio: sounds are playing but no AudioListener is enabled, so nothing is heard");
        // Said once per loaded scene; sceneLoaded() allows it again.
        toldNoListener_ = true;
    }
}

void AudioSystem::sceneLoaded() { toldNoListener_ = false; }

void AudioSystem::addSource(AudioSource& source) { sources_.push_back(&source); }
void AudioSystem::removeSource(AudioSource& source) { std::erase(sources_, &source); }
void AudioSystem::addListener(AudioListener& listener) { listeners_.push_back(&listener); }
void AudioSystem::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

// Null without a current engine, so callers test the result on each use.
AudioSystem* audioSystem() {
    Engine* e = Engine::current();
    return e ? e->module<AudioSystem>() : nullptr;
}

SKYRAMP_MODULE(AudioSystem)

}  // namespace platform
