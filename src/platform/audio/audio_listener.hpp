#pragma once
// The ears of the scene, on the main camera. Sound is heard while at least one listener is
// enabled on an active object; the volume and pause below are global, for every source.
#include "platform/core/component.hpp"

namespace platform {

class AudioListener : public Component {
public:
    ~AudioListener() override;

    // The volume of everything heard, 0..1 (values outside are clamped).
    [[nodiscard]] static float volume() { return volume_; }
    static void setVolume(float volume);
    // Paused: every source holds its place and nothing is heard until unpaused.
    [[nodiscard]] static bool paused() { return paused_; }
    static void setPaused(bool paused) { paused_ = paused; }
    static void resetStatics();

    void onEnable() override;
    void onDisable() override;

private:
    inline static float volume_ = 1;
    inline static bool paused_ = false;
    bool registered_ = false;
};

}  // namespace platform
