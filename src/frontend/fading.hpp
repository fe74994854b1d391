#pragma once
// Plays a panel's open/close animation on its first frame (a fade when a loading screen comes
// up), and again on request.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class PanelAnimation;
}  // namespace platform

namespace game {

class Fading : public platform::Component {
public:
    platform::Ref<platform::PanelAnimation> PanelTweenStart;

    static void describe(platform::Describe<Fading>& d);

    void FadeInOut();

    void start() override;
};

}  // namespace game
