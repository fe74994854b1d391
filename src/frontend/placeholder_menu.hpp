#pragma once
// The menu scene's stand-in until the real menu is built: it names the level that Play opens.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Text;
}  // namespace platform

namespace game {

class PlaceholderMenu : public platform::Component {
public:
    platform::Ref<platform::Text> levelText;  // "Level 12"
    platform::Ref<platform::Text> coinsText;  // the coin balance

    static void describe(platform::Describe<PlaceholderMenu>& d);

    // Opens the level scene at the stored level.
    void Play();

    void start() override;
};

}  // namespace game
