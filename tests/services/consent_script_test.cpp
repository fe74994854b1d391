// The consent dialog on the real menu scene: a first start freezes the game until the player
// answers by tap, keys or pad; each answer's stored keys and what it tells the analytics sink
// and the ad service; "not now" asks once per run; the privacy policy counts as answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "services/consent_script.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"

namespace {

using platform::InputEvent;
using skytest::MenuFixture;
using Consent = platform::Analytics::Consent;

// The path ends in a slash, so a button's name can be appended to it as it stands.
constexpr const char* kPanel = "Canvas/Consent/ConsentScript/Dialog/Panel/";

// Each FirstStart builds its own menu with a player who has no answer yet, and steps two frames so
// that the dialog is up before the test acts.
struct FirstStart {
    MenuFixture fx{{}, MenuFixture::Player::FirstStart};
    FirstStart() { fx.app().step(2, MenuFixture::kFrame); }
    [[nodiscard]] bool dialogShown() { return fx.object("Canvas/Consent/ConsentScript/Dialog").activeInHierarchy(); }
    // press() returns an empty string when the press went through and a reason otherwise. The
    // frame after it lets the game act on the answer before anything is checked.
    void tap(const std::string& button) {
        EXPECT_EQ(platform::ui().press(kPanel + button), "");
        fx.app().step(1, MenuFixture::kFrame);
    }
    // Down and up go into separate frames, so pressing the same button twice, as the DpadRight
    // case does, counts as two presses.
    void pad(platform::ControllerButton b) {
        skytest::stepWith(fx.app(), {InputEvent::controllerButtonDown(b)});
        skytest::stepWith(fx.app(), {InputEvent::controllerButtonUp(b)});
    }
};

TEST(ConsentDialog, AFirstStartWaitsForTheAnswerByTapKeysOrPad) {
    using platform::ControllerButton;
    // The two numbers are the stored keys after the answer: whether the question is settled, then
    // the choice. Accept leaves 1 and 1, refuse 1 and 0, not now 0 and 0. Refuse and not now look
    // the same to the analytics sink, so only the first number tells them apart.
    struct Case {
        const char* name;
        std::function<void(FirstStart&)> answer;
        int showConsent, setConsent;
        Consent analytics;
    } cases[] = {
        {"tap accept", [](FirstStart& s) { s.tap("Accept"); }, 1, 1, Consent::Given},
        {"tap refuse", [](FirstStart& s) { s.tap("Refuse"); }, 1, 0, Consent::Refused},
        {"tap not now", [](FirstStart& s) { s.tap("NotNow"); }, 0, 0, Consent::Refused},
        {"Enter presses accept", [](FirstStart& s) { skytest::pressKey(s.fx.app(), platform::Key::Enter); }, 1, 1, Consent::Given},
        {"Escape is not now", [](FirstStart& s) { skytest::pressKey(s.fx.app(), platform::Key::Escape); }, 0, 0, Consent::Refused},
        {"pad: right to refuse (the first press finds accept), A",
         [](FirstStart& s) {
             skytest::stepWith(s.fx.app(), {InputEvent::controllerAdded(0)});
             s.pad(ControllerButton::DpadRight);
             s.pad(ControllerButton::DpadRight);
             s.pad(ControllerButton::A);
         },
         1, 0, Consent::Refused},
        {"pad B is not now",
         [](FirstStart& s) {
             skytest::stepWith(s.fx.app(), {InputEvent::controllerAdded(0)});
             s.pad(ControllerButton::B);
         },
         0, 0, Consent::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog must be unanswered at the start of each round, so every case gets a new game
        // instead of going on with the last one.
        FirstStart s;
        ASSERT_TRUE(s.dialogShown());
        EXPECT_TRUE(platform::paused());
        const double frozenAt = s.fx.app().time().time;
        s.fx.app().stepSeconds(1, MenuFixture::kFrame);
        // The comparison is exact: a single frame of game time leaking through during that second
        // fails it.
        EXPECT_EQ(s.fx.app().time().time, frozenAt) << "game time stands still behind the dialog";

        c.answer(s);
        EXPECT_FALSE(s.dialogShown());
        EXPECT_FALSE(platform::paused());
        EXPECT_EQ(platform::store().getInt(progress::kShowConsent, 0), c.showConsent);
        // The fallback of -1 tells a key that was never written from a stored 0, so refuse and not
        // now both have to write their 0.
        EXPECT_EQ(platform::store().getInt(progress::kSetConsent, -1), c.setConsent);
        EXPECT_EQ(platform::analytics().consent(), c.analytics);
        EXPECT_EQ(platform::houseAds().userConsent(), c.setConsent == 1);
        EXPECT_EQ(s.fx.menu().screen(), MenuFixture::Screen::None) << "Escape answered the dialog, not the menu";
    }
}

TEST(ConsentDialog, NotNowAsksAgainAtTheNextStartButNotOnReturnFromALevel) {
    FirstStart s;
    s.tap("NotNow");
    // Back from a level: the menu scene loads again in the same run.
    s.fx.app().engine().scenes().loadScene(0);
    s.fx.app().step(3, MenuFixture::kFrame);
    // The dialog stays away although the stored answer is still open, so what holds it back is
    // something remembered for this run and not the store.
    EXPECT_FALSE(s.dialogShown());
    EXPECT_FALSE(platform::paused());
    // showConsent() is true while the question is open, the reverse of the stored kShowConsent,
    // which is 0 after "not now".
    EXPECT_TRUE(game::ConsentScript::showConsent()) << "still unanswered: the next start asks";
}

TEST(ConsentDialog, ThePrivacyPolicyCountsAsAnsweredWithoutConsent) {
    FirstStart s;
    s.tap("PrivacyPolicy");
    EXPECT_TRUE(s.dialogShown()) << "the player reads the policy and answers after";
    EXPECT_EQ(platform::engine().module<platform::AddressOpener>()->opened().back(), "https://skyramp.example/privacy");
    s.tap("NotNow");
    // "Not now" alone leaves this key at 0, as the table above shows. Here it ends at 1, and the
    // only difference is that the policy was opened first.
    EXPECT_EQ(platform::store().getInt(progress::kShowConsent, 0), 1);
    EXPECT_EQ(platform::store().getInt(progress::kSetConsent, -1), 0);
    EXPECT_FALSE(game::ConsentScript::getuserconsent());
}

TEST(ConsentDialog, TheStoredAnswerReachesTheServicesAtTheNextStart) {
    // The choice is put in the store by the setup function and nobody touches the dialog, so the
    // consent seen by both services below can only come from the stored key.
    MenuFixture fx([] { platform::store().setInt(progress::kSetConsent, 1); });
    fx.app().step(3, MenuFixture::kFrame);
    EXPECT_FALSE(fx.object("Canvas/Consent/ConsentScript/Dialog").activeSelf());
    EXPECT_EQ(platform::analytics().consent(), Consent::Given);
    EXPECT_TRUE(platform::houseAds().userConsent());
}

}  // namespace
