#pragma once
// The root of one level layout. It names the layout's two pickup groups, so the layout loader
// can switch on the coins in mode 2 and the clocks in mode 3, may carry the layout's own time
// allowance for the countdown, says how many enemy cars its levels are won by destroying, and
// may carry a brief: how the level is won where that is not the finish line alone.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class Level : public platform::Component {
public:
    platform::Ref<platform::GameObject> CoinsParent;   // parent of every coin of the layout
    platform::Ref<platform::GameObject> TimersParent;  // parent of every clock of the layout
    // Seconds on the countdown at the start of this layout's levels, in place of the run
    // controller's scene value; 0 or less keeps that value.
    float clockTime = 0;
    int Total_Enemies = 0;  // the run controller's count for this layout; 0: no enemy level
    // Shown on the brief panel before the player's first run of the layout; empty: no brief.
    std::string brief;

    static void describe(platform::Describe<Level>& d);
};

}  // namespace game
