// The menu's side features on the real menu scene: a new player's avatar (picture and name, cut
// to eight code points, never stored empty, shown on the main menu and in car selection), a
// stored picture index past the pictures there are, the graphics quality on its buttons and in
// what is drawn, the reminders switch, the screen resolution that leaves the window alone, the
// system readout and the outbound links.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/screen_size.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"

namespace {

using game::MMController;
using platform::InputEvent;
using skytest::MenuFixture;

// Drives the avatar and settings panels by pressing buttons at their scene paths, sending typed
// text and keys, or calling the controller, and then compares the controls on screen with what the
// store holds. NewPlayer prepares the naming tests by waiting until the avatar panel is up. Tests
// that need an earlier choice seed it in the fixture's callback, so that the menu starts with it.
// Many reads pass a default that differs from the expected value, so a missing key fails instead
// of passing by chance.
constexpr const char* kPanel = "Canvas/AvatarPanel/Panel/";

struct NewPlayer {
    // Must stay above `menu`, which is initialised from it.
    MenuFixture fx{{}, MenuFixture::Player::NoProfile};
    MMController& menu = fx.menu();
    // The panel appears some time after the scene starts, so this waits up to 3 s. A failure is
    // recorded, but the test body still runs.
    NewPlayer() { EXPECT_TRUE(fx.app().stepUntil([&] { return menu.avatarSelectionPanel->activeSelf(); }, 3, MenuFixture::kFrame)); }
    platform::InputField& field() { return *menu.avatarName; }
    void editName() {
        EXPECT_EQ(platform::ui().press(std::string(kPanel) + "Name"), "");
        // One frame passes after the press, so the field is being edited before keys or text
        // arrive.
        fx.app().step();
    }
    // The whole text arrives as a single typed event, so the field has to cut within one event,
    // not just refuse a ninth one.
    void type(const std::string& text) { skytest::stepWith(fx.app(), {InputEvent::typed(text)}); }
    // One key press for each letter. The tests erase six, which empties the name the panel offers.
    void erase(int n) {
        for (int i = 0; i < n; ++i) skytest::pressKey(fx.app(), platform::Key::Backspace);
    }
};

TEST(Avatar, ANameOfTenLettersIsStoredAsItsFirstEightCodePointsAndShown) {
    NewPlayer p;
    EXPECT_FALSE(p.menu.avatarCreate->interactable) << "no picture chosen yet";
    EXPECT_EQ(platform::ui().press(std::string(kPanel) + "Pictures/Avatar2"), "");
    p.fx.app().step();
    EXPECT_TRUE(p.menu.avatarCreate->interactable) << "the offered name counts";
    p.editName();
    p.erase(6);
    EXPECT_FALSE(p.menu.avatarCreate->interactable) << "an erased name is no name";
    // The ten letters take 12 bytes and the eight kept take 10; a cut at eight bytes would lose
    // the last kept letter. The literal is split because a hex escape swallows any hex digits
    // after it, so the "a" following \xAD would become part of the escape.
    p.type("Jos\xC3\xA9" "Mar\xC3\xAD" "aR");  // ten letters, two of them two bytes long
    EXPECT_EQ(p.field().text, "Jos\xC3\xA9" "Mar\xC3\xAD") << "the field takes eight";
    EXPECT_TRUE(p.menu.avatarCreate->interactable);
    skytest::pressKey(p.fx.app(), platform::Key::Enter);  // ends the edit
    p.menu.CreateAvatar();
    const platform::SettingsStore& store = platform::store();
    EXPECT_EQ(store.getString(progress::kAvatarName), "Jos\xC3\xA9" "Mar\xC3\xAD");
    // The index matches the number in the pressed button's name, Avatar2. The default of -1 keeps
    // a missing key from passing.
    EXPECT_EQ(store.getInt(progress::kSelectedAvatarIndex, -1), 2);
    EXPECT_EQ(store.getInt(progress::kAvatarInfo, 0), 1);
    // The same badge on the main menu and in car selection.
    for (const platform::Text* name : {p.menu.MM_AvatarNameText.get(), p.menu.CS_AvatarNameText.get()})
        EXPECT_EQ(name->text, "Jos\xC3\xA9" "Mar\xC3\xAD");
    for (const platform::Image* picture : {p.menu.MM_AvatarImage.get(), p.menu.CS_AvatarImage.get()})
        EXPECT_EQ(picture->sprite.name, "trophy");
    EXPECT_FALSE(p.menu.avatarSelectionPanel->activeSelf());
    // The daily reward follows 0.1 s later.
    p.fx.app().stepSeconds(0.12, MenuFixture::kFrame);
    EXPECT_TRUE(p.menu.ClaimReawardPanel->activeSelf());
}

TEST(Avatar, OnlySpacesAreNoNameAndTheCreateButtonSaysSo) {
    NewPlayer p;
    // With a picture chosen, the name is the only thing left that can keep the create button off.
    p.menu.SelectAvatarImage(0);
    p.editName();
    p.erase(6);
    p.type("   ");
    EXPECT_FALSE(p.menu.avatarCreate->interactable);
    // The call goes past the disabled button, so CreateAvatar has to refuse the blank name by
    // itself: no profile is stored and the panel stays up.
    p.menu.CreateAvatar();  // as a stray call would
    EXPECT_EQ(platform::store().getInt(progress::kAvatarInfo, 0), 0);
    EXPECT_TRUE(p.menu.avatarSelectionPanel->activeSelf());
}

TEST(Avatar, AStoredPictureIndexPastThePicturesShowsTheLastOne) {
    MenuFixture fx([] {
        platform::SettingsStore& store = platform::store();
        store.setInt(progress::kAvatarInfo, 1);
        store.setString(progress::kAvatarName, "Ana");
        // Index 40 lies past the end of avatarImages; both badges must then show its last picture
        // instead of reading beyond it.
        store.setInt(progress::kSelectedAvatarIndex, 40);
    });
    fx.app().stepSeconds(1.1, MenuFixture::kFrame);
    MMController& menu = fx.menu();
    EXPECT_EQ(menu.MM_AvatarImage->sprite, menu.avatarImages.back());
    EXPECT_EQ(menu.MM_AvatarNameText->text, "Ana");
    EXPECT_EQ(menu.CS_AvatarImage->sprite, menu.avatarImages.back());
    EXPECT_EQ(menu.CS_AvatarNameText->text, "Ana");
}

TEST(Settings, TheStoredQualitySetsTheButtonsAndWhatIsDrawn) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        MenuFixture fx([stored] { platform::store().setInt(progress::kGraphics, stored); });
        fx.walkTo(MenuFixture::Screen::MainMenu);
        MMController& menu = fx.menu();
        auto& renderer = *platform::engine().module<platform::Renderer>();
        // The button of the quality in use is the disabled one: stored 0 leaves only highQ to
        // press, stored 1 only lowQ.
        EXPECT_EQ(menu.lowQ->interactable, stored == 1);
        EXPECT_EQ(menu.highQ->interactable, stored == 0);
        EXPECT_EQ(renderer.lowQuality(), stored == 0);
        // Going to low and then to high ends in the same state from either stored value, so the
        // checks below hold for both rounds.
        menu.LowQ();
        menu.HighQ();
        EXPECT_EQ(platform::store().getInt(progress::kGraphics, -1), 1);
        EXPECT_TRUE(menu.lowQ->interactable);
        EXPECT_FALSE(menu.highQ->interactable);
        EXPECT_EQ(renderer.multisampling(), 4);
        EXPECT_EQ(renderer.shadowTexels(), platform::Renderer::kShadowTexels);
        // Back to low after high, to see that multisampling drops from 4 to 0 and the shadow size
        // follows at once, without a new scene.
        menu.LowQ();
        EXPECT_EQ(renderer.multisampling(), 0);
        EXPECT_EQ(renderer.shadowTexels(), platform::Renderer::kLowShadowTexels);
    }
}

TEST(Settings, TheRemindersSwitchShowsTheStoredChoiceAndTurnsIt) {
    for (const bool storedOn : {false, true}) {
        SCOPED_TRACE(storedOn);
        MenuFixture fx([storedOn] { platform::store().setInt(progress::kReminders, storedOn ? 1 : 0); });
        fx.walkTo(MenuFixture::Screen::MainMenu);
        MMController& menu = fx.menu();
        EXPECT_EQ(menu.remindersState->text, storedOn ? "ON" : "OFF");
        menu.Settings();
        // Gives the settings panel time to open before its button is pressed by path.
        fx.app().stepSeconds(0.4, MenuFixture::kFrame);
        EXPECT_EQ(platform::ui().press("Canvas/Settings/Panel/Reminders"), "");
        // One press flips the stored value, 0 to 1 or 1 to 0, and the label follows in the same
        // call, with no frame in between.
        EXPECT_EQ(platform::store().getInt(progress::kReminders, -1), storedOn ? 0 : 1);
        EXPECT_EQ(menu.remindersState->text, storedOn ? "OFF" : "ON");
    }
}

TEST(Settings, TheScreenResolutionFollowsTheAspectAndLeavesTheWindowAlone) {
    skytest::TestApp app;
    platform::setScreenSize({2340, 1080});
    MMController::SetScreenResolution(576);
    // The height is the argument and the width keeps the screen's aspect: 576 * 2340 / 1080 =
    // 1248.
    EXPECT_EQ(MMController::screenWidth, 1248);
    EXPECT_EQ(MMController::screenHeight, 576);
    EXPECT_EQ(platform::screenSize().width, 2340);
    EXPECT_FALSE(platform::engine().module<platform::Renderer>()->fullscreen());
    // The screen size belongs to the platform and not to this test's app, so it is set to 1280 by
    // 720 before the test leaves.
    platform::setScreenSize({1280, 720});
}

TEST(Settings, TheReadoutAndTheLinksOpenTheirAddressesWithTheirEvents) {
    MenuFixture fx;
    fx.walkTo(MenuFixture::Screen::MainMenu);
    MMController& menu = fx.menu();
    menu.Settings();
    fx.app().stepSeconds(0.4, MenuFixture::kFrame);
    // rfind with position 0 can only match at the start, so this checks the prefix whatever amount
    // follows it.
    EXPECT_EQ(menu.systemMemory->text.rfind("systemMemory:", 0), 0u);
    EXPECT_NE(menu.systemMemory->text, "systemMemory:unknown") << "SDL knows it";
    EXPECT_EQ(menu.graphicMemory->text, "graphicMemory:unknown");
    for (const char* button : {"More", "Privacy", "Harbour", "Canyon", "Orbit", "RateUs"})
        EXPECT_EQ(platform::ui().press(std::string("Canvas/Settings/Panel/") + button), "") << button;
    // Held by reference, so the address that Rate() adds further down shows up in opened.back().
    const auto& opened = platform::engine().module<platform::AddressOpener>()->opened();
    // Six buttons but five addresses, because RateUs opens the stars panel instead. Fatal, as the
    // lines below index into the list.
    ASSERT_EQ(opened.size(), 5u) << "rate us asks for stars first";
    EXPECT_NE(opened[0].find("developer?id="), std::string::npos);
    EXPECT_NE(opened[0].find("&hl=en"), std::string::npos);
    EXPECT_NE(opened[1].find("privacy"), std::string::npos);
    EXPECT_TRUE(fx.object("Canvas/Rating/Enjoying").activeSelf());
    menu.Rate();
    EXPECT_NE(opened.back().find("?id=org.skyramp.Skyramp"), std::string::npos) << opened.back();
    // The default is true, so a false here must have been stored by Rate().
    EXPECT_FALSE(platform::store().getBool(progress::kIsShowRateUs, true));
    const auto& events = platform::analytics().events();
    // Read from the end, so events logged earlier don't matter, but nothing may come between or
    // after these two.
    EXPECT_EQ(events.back(), (platform::AnalyticsEvent{"MainMenuEvents", "ButtonClick", "RateUs"}));
    EXPECT_EQ(events[events.size() - 2], (platform::AnalyticsEvent{"MainMenuEvents", "ButtonClick", "MoreApps"}));
    // Escape closes what is in front: the stars, then the settings.
    skytest::pressKey(fx.app(), platform::Key::Escape);
    EXPECT_FALSE(fx.object("Canvas/Rating/Enjoying").activeSelf());
    // The stars were gone right after their key press; the settings panel gets 0.4 s to close
    // before it is checked.
    skytest::pressKey(fx.app(), platform::Key::Escape);
    fx.app().stepSeconds(0.4, MenuFixture::kFrame);
    EXPECT_FALSE(fx.object("Canvas/Settings").activeSelf());
}

}  // namespace
