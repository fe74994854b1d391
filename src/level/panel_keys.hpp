#pragma once
// Space on the panels that hold the game for their one button (the start, brief and mid-level
// brief panels): it presses that button, as Enter and a pad's A do through the focus. In play
// Space is the handbrake and the panels leave it alone. On the level scene's panel controller.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class PanelKeys : public platform::Component {
public:
    static void describe(platform::Describe<PanelKeys>& d);

    void update() override;
};

}  // namespace game
