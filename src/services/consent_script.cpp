/*
 * Decides at scene start whether the consent dialog is up, and carries the player's answer into
 * the settings store and then to analytics and the ad service. Two stored values work together:
 * one says whether the dialog is still due, the other whether consent was given. Yes, No and
 * Decline write to the store first and then share answered(), which releases the freeze taken when
 * the dialog opened.
 */
#include "services/consent_script.hpp"

#include "audio/audio_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

SKYRAMP_STATICS(ConsentScript)

void ConsentScript::describe(platform::Describe<ConsentScript>& d) {
    d.field("PrivacyPolicy", &ConsentScript::PrivacyPolicy)
        .field("dialog", &ConsentScript::dialog)
        .method("Yes", &ConsentScript::Yes)
        .method("No", &ConsentScript::No)
        .method("Decline", &ConsentScript::Decline)
        .method("openPrivacyPolicy", &ConsentScript::openPrivacyPolicy)
        .method("ShowConsentDialog", &ConsentScript::ShowConsentDialog);
}

SKYRAMP_COMPONENT(ConsentScript)

bool ConsentScript::showConsent() { return platform::store().getInt(progress::kShowConsent, 0) == 0; }

bool ConsentScript::getuserconsent() { return platform::store().getInt(progress::kSetConsent, 0) != 0; }

// While the dialog is still due and no consent is stored, analytics is told nothing.
void ConsentScript::applyStoredAnswer() {
    if (getuserconsent()) {
        platform::analytics().setConsent(true);
    } else if (!showConsent()) {
        platform::analytics().setConsent(false);  // refused, or left through the privacy policy
    }
}

void ConsentScript::start() {
    platform::SettingsStore& store = platform::store();
    // A value of 1 is used up here: this one start leaves the dialog as the scene has it, and the
    // next start decides again.
    if (store.getInt(progress::kComingFromOtherScene, 0) == 1) {
        store.setInt(progress::kComingFromOtherScene, 0);
    } else if (dialog) {
        dialog->setActive(showConsent() && !declinedThisRun);
    }
    if (dialog && dialog->activeSelf()) freeze_.take();
}

void ConsentScript::ShowConsentDialog() {
    if (!dialog) return;
    dialog->setActive(true);
    freeze_.take();
}

void ConsentScript::Yes() {
    platform::store().setInt(progress::kShowConsent, 1);
    platform::store().setInt(progress::kSetConsent, 1);
    answered(true);
}

void ConsentScript::No() {
    platform::store().setInt(progress::kShowConsent, 1);
    platform::store().setInt(progress::kSetConsent, 0);
    answered(false);
}

void ConsentScript::Decline() {
    // kShowConsent stays as it is, so a dialog still due comes back in a later run, while
    // declinedThisRun holds it back in this one.
    platform::store().setInt(progress::kSetConsent, 0);
    declinedThisRun = true;
    answered(false);
}

void ConsentScript::answered(bool consent) {
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayClickButtonSound();
    freeze_.release();
    if (dialog) dialog->setActive(false);
    platform::analytics().setConsent(consent);
    platform::adMediation().setUserConsent(consent);
}

void ConsentScript::openPrivacyPolicy() {
    // Opening the policy settles the dialog without touching kSetConsent, even when the address is
    // empty.
    platform::store().setInt(progress::kShowConsent, 1);
    if (PrivacyPolicy.empty()) {
        platform::debugLog("consent: no privacy-policy address set");
        return;
    }
    platform::openAddress(PrivacyPolicy);
}

void ConsentScript::onApplicationQuit() {
    // The store outlives the run; a 1 left in it would make the next run's first start skip its
    // decision.
    if (platform::store().getInt(progress::kComingFromOtherScene, 0) == 1)
        platform::store().setInt(progress::kComingFromOtherScene, 0);
}

}  // namespace game
