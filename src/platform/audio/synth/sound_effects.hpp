#pragma once
// The game's sound effects. Each recipe renders exactly `seconds` of interleaved samples
// (mono unless the name says stereo).
#include <vector>

namespace platform::synth {

using Samples = std::vector<float>;

// Interface (stereo, with a little room).
Samples buttonClick(double seconds);
Samples selectChime(double seconds);
Samples playFanfare(double seconds);
Samples whooshIn(double seconds);
Samples whooshOut(double seconds);
Samples whooshCamera(double seconds);
Samples swipe(double seconds);
// Pickups and level events (stereo).
Samples coin(double seconds);
Samples clockPickup(double seconds);
Samples checkpoint(double seconds);
Samples respawn(double seconds);
Samples countdownBeat(double seconds);
Samples startHorn(double seconds);
Samples explosion(double seconds);
// The car (mono).
Samples tyreTap(double seconds);
Samples hardLanding(double seconds);
Samples engineLoop(double seconds);  // loops; pitch 1 is a calm idle
Samples engineRev(double seconds);
Samples windLoop(double seconds);    // stereo, loops
Samples timerTick(double seconds);   // loops: tick, tock

}  // namespace platform::synth
