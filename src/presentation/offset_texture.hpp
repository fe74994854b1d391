#pragma once
// Scrolls the main texture of its object's own material (water, conveyor belts, signs): the
// offset is worked out from the game time each frame, so it stands still while the game is
// frozen and never drifts.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class OffsetTexture : public platform::Component {
public:
    float offsetX = 0;  // texture widths a second
    float offsetY = 0;  // texture heights a second

    static void describe(platform::Describe<OffsetTexture>& d);

    void update() override;
};

}  // namespace game
