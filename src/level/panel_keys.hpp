#pragma once
// The keys of the panels that hold the game for their one button (the start, brief and mid-level
// brief panels). Space presses that button, as Enter and a pad's A do through the focus; in play
// Space is the handbrake and the panels leave it alone. The back key (Escape, a pad's B) presses
// it too: the button is the only way on, and no exit prompt opens over a panel that holds the
// game. On the level scene's panel controller.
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
