#pragma once
// The consent dialog: asks the player once whether the game may keep analytics and show
// personalised ads, and stores the answer. The answer gates both services: the analytics sink
// writes nothing without it and the ad service is told it.
//
// The dialog freezes the game (a pause hold) while it is up. "Not now" (Decline) asks again at
// the next start of the game, not at every return to the menu in this run.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/pause.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class ConsentScript : public platform::Component {
public:
    std::string PrivacyPolicy;                // the privacy-policy page
    platform::Ref<platform::GameObject> dialog;

    inline static bool declinedThisRun = false;

    static void describe(platform::Describe<ConsentScript>& d);
    static void resetStatics() { declinedThisRun = false; }

    // The dialog is still due ("showConsent" reads 0).
    [[nodiscard]] static bool showConsent();
    // The player gave consent ("setConsent" is not 0).
    [[nodiscard]] static bool getuserconsent();
    // Tells the analytics sink the stored answer, if there is one (at the start of a run).
    static void applyStoredAnswer();

    void Yes();
    void No();
    void Decline();
    void openPrivacyPolicy();
    void ShowConsentDialog();

    void start() override;
    void onApplicationQuit() override;

private:
    // Hides the dialog, lets the game run and tells the services.
    void answered(bool consent);

    platform::PauseHold freeze_;
};

}  // namespace game
