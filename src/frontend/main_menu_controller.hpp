#pragma once
// A small stand-alone menu for scenes without the full menu controller: its buttons play the
// click on its own object, Back slides its level-selection panels, and loading shows the overlay.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class MainMenuController : public platform::Component {
public:
    platform::Ref<platform::GameObject> loading;
    std::vector<platform::Ref<platform::GameObject>> LSPanel;  // each with a PanelAnimation
    int maxLevelsUnlocked = 0;

    static void describe(platform::Describe<MainMenuController>& d);

    void PlayButton();
    void BackToMM();
    void LSAnimation();
    void LoadLevel();
    void More();
    void Rate();

    void start() override;

private:
    void click();
};

}  // namespace game
