#pragma once
// Frame timing, read by components during a frame.

namespace platform {

struct Time {
    float deltaTime = 0;           // game seconds this frame (scaled); fixedDeltaTime inside fixed steps
    float unscaledDeltaTime = 0;   // real seconds this frame, capped
    float time = 0;                // game seconds since start
    float unscaledTime = 0;
    float fixedTime = 0;           // game time of the current fixed step
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;           // the game's speed while no pause hold is taken (pause.hpp)
    float maximumDeltaTime = 1.0f / 3.0f;
    double realtimeSinceStartup = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

// The running engine's time: read-only.
[[nodiscard]] const Time& time();
// 1 is normal speed, 0.5 slow motion, 0 stands game time still. A panel or ad that freezes the
// game takes a pause hold instead (pause.hpp), so two freezers never undo each other.
void setTimeScale(float scale);

}  // namespace platform
