#pragma once
// The sound card, through SDL: its callback thread pulls blocks from the mixer.
#include <cstdint>
#include <memory>

namespace platform {

class Mixer;

class SdlAudioDevice {
public:
    // nullptr (and a logged reason) when SDL audio or a device is not available.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    explicit SdlAudioDevice(std::uint32_t id) : id_(id) {}
    std::uint32_t id_;
};

}  // namespace platform
