/*
 * Registers itself with the AudioSystem while enabled and holds the volume and pause shared by all
 * listeners, which the system reads each frame. registered_ keeps adding and removing paired.
 */
#include "platform/audio/audio_listener.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(AudioListener)
SKYRAMP_STATICS(AudioListener)

void AudioListener::resetStatics() {
    volume_ = 1;
    paused_ = false;
}

// std::clamp would let NaN through, so a value that is not finite becomes silence.
void AudioListener::setVolume(float volume) { volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

// Covers destruction while still registered, which would leave a dangling pointer in the system.
AudioListener::~AudioListener() {
    if (registered_)
        if (AudioSystem* system = audioSystem()) system->removeListener(*this);
}

void AudioListener::onEnable() {
    if (AudioSystem* system = audioSystem(); system && !registered_) {
        system->addListener(*this);
        registered_ = true;
    }
}

void AudioListener::onDisable() {
    if (AudioSystem* system = audioSystem(); system && registered_) system->removeListener(*this);
    registered_ = false;
}

}  // namespace platform
