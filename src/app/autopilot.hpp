#pragma once
// The autopilot plays the game as a player would, with nothing a player lacks: it accepts the
// consent dialog of a first start and leaves any other dialog in front (the rate prompt, the
// daily reward) by its way out; in the menu it walks Play, steps the showroom to its car with
// the carousel's arrows, confirms it, and picks the mode and the stored level (what --level
// sets) with the menu's buttons; in the level scene it presses "Ok" on a start or brief panel
// that is up, waits out the intro and the tutorial,
// drives the chosen car along the layout's racing line through the on-screen driving controls
// (no teleporting, no help from the physics), and any vehicle the controls move on to (an
// aircraft boarded on the way) along that vehicle's own line, and, once the level-complete panel has been up a
// moment, presses its "Next" while it has levels left to play, or stops. It closes an
// interstitial once its close button is up, watches a rewarded video to its end and takes the
// revive offer's video after a second crash past a checkpoint. A failed level, a car
// that makes no headway, or a layout without a racing line stops it too, and its report says
// which: it never claims a level it did not finish.
//
// It relies on the level scene's panel controller for the panels, on the buttons' names ("Ok"
// on the start and brief panels, "Next" on the level-complete panel, "Offer/Watch" on the revive
// offer, the menu's screen buttons), on the house ads' close button and on the RacingLine of the
// active layout (or of the vehicle taken over).
#include <optional>
#include <string>

#include "app/line_driver.hpp"
#include "platform/core/object.hpp"

namespace game {
class GameManagerScript;
class UIController;
}

namespace platform {
class DrivingControls;
class GameObject;
class VehicleController;
}

namespace app {

class Autopilot {
public:
    // Levels to play in a row (pressing "Next" between them), at least one, with car `car`.
    explicit Autopilot(int levels = 1, int car = 0);

    // Looks at the game and works the controls; call before each frame.
    void beforeFrame();
    // Done: the levels are played, a level failed, or it gave up. The app may stop.
    [[nodiscard]] bool finished() const { return finished_; }
    // Every level it set out to play ended on the complete panel.
    [[nodiscard]] bool succeeded() const { return succeeded_; }
    // How the drive went, one line: how far along the line it got, why it stopped.
    [[nodiscard]] std::string report() const;
    // The least time the level's countdown showed while it drove (none where no countdown ran):
    // how close a good run comes to running out, the figure a course's allowance is tuned on.
    [[nodiscard]] std::optional<float> clockLowest() const { return clockLowest_; }

private:
    // In the menu: Play, the car, the mode of the stored level, the level, with the real buttons.
    void walkMenu();
    // On car selection: the arrows until the carousel shows the car, then its Select.
    void pickCar();
    void startLevel(game::UIController& level);
    // True while a full-screen ad is up: it closes an interstitial as soon as it may and lets a
    // rewarded video run to its reward.
    bool watchAd(bool mayPress);
    // The consent dialog, or another dialog with a way out in front: true while one is up.
    bool answerDialog(bool mayPress);
    // Presses a button by its scene path, as a tap would; false (and a warning) when it cannot.
    bool press(const std::string& path);
    bool pressButton(platform::GameObject& panel, const char* buttonName);
    void onEndPanel(bool complete, bool mayPress);
    // Drives `vehicle` along its racing line from here on; false (and stopped) without one.
    bool takeOver(platform::VehicleController& vehicle);
    void drive();
    void stop(std::string why, bool success);

    int levelsLeft_;
    int carIndex_;
    platform::Ref<game::UIController> level_;  // the level scene now played
    std::optional<LineDriver> driver_;         // from the first frame the player has control
    platform::Ref<platform::DrivingControls> controls_;
    platform::Ref<platform::VehicleController> car_;
    platform::Ref<game::GameManagerScript> gm_;  // the level's run controller, for its countdown
    std::optional<float> clockLowest_;
    double panelSeen_ = -1;                    // real time the end panel came up
    double briefSeen_ = -1;                    // real time a start or brief panel came up
    double pressedAt_ = -1;                    // real time of the last button pressed
    bool leaving_ = false;                     // "Next" pressed: the next level is loading
    float bestProgress_ = 0;                   // metres along the line
    double headwayAt_ = 0;                     // game time the car last got further
    double nextTraceAt_ = 0;                   // game time of the next line of the drive's trace
    bool finished_ = false;
    bool succeeded_ = false;
    std::string why_;
};

}  // namespace app
