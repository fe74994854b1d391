#pragma once
// The menu scene's boot overlay. On its first frame it decides on which screen the menu opens,
// from the flags the last scene left, and enters the menu through the controller:
//
//   flag set                  opens on              how
//   DirectLs_new              car selection         at once (nothing sets it today)
//   directLevelSelection      level selection       at once, on the grid of the stored level's mode
//   DirectLS                  main menu             at once (back from a level)
//   none, first visit         main menu             after 0.5 s and the intro fade
//   none, later visits        main menu             after a frame and a short fade
//
// A flag serves one load: it is cleared as it is used. The fade overlay plays once on the direct
// paths and three times on the others, so it ends the opening see-through either way. The direct
// paths switch the overlay's picture off at once and leave its object up, drawing nothing.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class MMController;

class loading : public platform::Component {
public:
    platform::Ref<platform::GameObject> Mainmenu;   // carries the menu's MMController
    platform::Ref<platform::GameObject> fadePanel;  // with a PanelAnimation and a PlayUIAnim

    static void describe(platform::Describe<loading>& d);

    void start() override;

    platform::Sequence st();

private:
    [[nodiscard]] MMController* menu() const;
    // Plays the fade overlay; returns its duration.
    float fade();
    void showImage(bool on);
};

}  // namespace game
