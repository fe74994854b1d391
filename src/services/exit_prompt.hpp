#pragma once
// The exit prompt, registered as "exit": the back key in any scene (and the main menu's quit
// button) opens it; it freezes the game while open, shows an interstitial at AppExit when one is
// ready, and quits through the engine, so every component hears the app closing. One instance
// serves the run: the first keeps its object across scene loads, a later copy removes its own.
//
// Closing it gives back only its own freeze: a level paused behind it stays paused.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/pause.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class ExitPrompt : public platform::Component {
public:
    inline static platform::Ref<platform::GameObject> instanc;
    platform::Ref<platform::GameObject> ExitPanel;  // with a PanelAnimation
    bool exitcall = false;    // the prompt is open
    bool closepanel = false;  // closed, until it opens again

    static void describe(platform::Describe<ExitPrompt>& d);
    static void resetStatics() { instanc = nullptr; }

    void Exit();
    void exitclose();
    void Quit();

    void start() override;
    // After every update: a screen that took the back key for itself (the menu's screens go
    // back one) has answered it already.
    void lateUpdate() override;

    platform::Sequence ExitAd();

private:
    void togglePanel();
    platform::PauseHold freeze_;
};

}  // namespace game
