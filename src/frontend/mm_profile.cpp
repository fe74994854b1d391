// The menu controller's side features: the avatar profile, the settings panel with the graphics
// quality and the reminders switch, the screen resolution, the system readout and the outbound
// links. The rest of the class is in mm_controller.cpp and mm_transitions.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio_manager.hpp"
#include "frontend/mm_controller.hpp"
#include "platform/anim/panel_animation.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/screen_size.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/device_info.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"
#include "progress/stored_keys.hpp"
#include "services/ads_utility.hpp"
#include "services/l_ocal_notification.hpp"

namespace game {

namespace {

// The maker's pages; the store pages take a package identifier.
constexpr const char* kDeveloperPage = "https://skyramp.example/store/developer?id=skyramp-games&hl=en";
constexpr const char* kPrivacyPolicyPage = "https://skyramp.example/privacy";
// The order matters: OpenAd1, OpenAd2 and OpenAd3 pick entries 0, 1 and 2 by position, so moving
// an entry changes which page a button opens.
constexpr const char* kOtherGames[] = {"https://skyramp.example/store/details?id=org.skyramp.Harbour",
                                       "https://skyramp.example/store/details?id=org.skyramp.Canyon",
                                       "https://skyramp.example/store/details?id=org.skyramp.Orbit"};

// Spaces at either end are no part of a name.
std::string trimmed(std::string_view text) {
    // Only the space character is trimmed; a tab or a line break counts as part of the name. For "
    // Al " first is 1 and the last non-space is at 2, so two characters are kept, "Al".
    const auto first = text.find_first_not_of(' ');
    // An empty text and one made only of spaces both end here, which lets callers test for "no
    // name" with empty().
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A button that is not set is skipped, so callers need no check of their own.
void setInteractable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// ---- the avatar ---------------------------------------------------------------------------------

void MMController::SelectAvatarImage(int i) {
    // The check comes before the cast to an unsigned index. A refused index leaves the earlier
    // choice and the create button as they were.
    if (i < 0 || i >= int(avatarImages.size())) {
        platform::debugLog("menu: there is no avatar picture " + std::to_string(i));
        return;
    }
    if (selectedAvatarImage) selectedAvatarImage->sprite = avatarImages[std::size_t(i)];
    // The flag is needed beside the index because selectedAvatarIndex starts at 0, which is also a
    // valid picture. Nothing is stored until CreateAvatar.
    avatarSelected = true;
    selectedAvatarIndex = i;
    ShowCreateButton();
}

void MMController::NameInput(platform::GameObject* input) {
    // A null object or one without an input field counts as no name, which also disables the
    // create button again.
    const auto* field = input ? input->getComponent<platform::InputField>() : nullptr;
    // A name erased again, or only spaces, is no name: the create button waits for one.
    nameEntry = field && !trimmed(field->text).empty();
    platform::debugLog(nameEntry ? "Text has been entered" : "Main Input Empty");
    ShowCreateButton();
}

// Picture and name can come in either order: both handlers end here, and the button opens once the
// second of the two is there.
void MMController::ShowCreateButton() { setInteractable(avatarCreate, nameEntry && avatarSelected); }

void MMController::CreateAvatar() {
    // The name is read from the field again and trimmed before it is cut, so leading spaces don't
    // use up the eight code points: "  Alexander" becomes "Alexande". Cutting by code points keeps
    // a multi-byte character whole.
    std::string name = avatarName ? platform::firstCodePoints(trimmed(avatarName->text), kAvatarNameLength) : "";
    if (name.empty() || !avatarSelected) {
        platform::debugLog("menu: an avatar needs a picture and a name");
        return;
    }
    // The field then shows the name as it is stored, trimmed and shortened.
    if (avatarName) avatarName->text = name;
    platform::SettingsStore& store = platform::store();
    store.setString(progress::kAvatarName, name);
    store.setInt(progress::kSelectedAvatarIndex, selectedAvatarIndex);
    // The badges are filled from the store, not from the members, so the name and the index must
    // be written before this call.
    UpdateAvatarInfo();
    store.setInt(progress::kAvatarInfo, 1);
    if (avatarSelectionPanel) avatarSelectionPanel->setActive(false);
    // The method is named by a string: renaming EnableDailyReward means changing it here and in
    // CloseAvatarPanel too.
    invoke("EnableDailyReward", 0.1f);
}

void MMController::CloseAvatarPanel() {
    if (!avatarSelectionPanel || !avatarSelectionPanel->activeSelf()) return;  // the chain goes on once
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    // Nothing is stored: the panel opens again at the next start. The badges show the defaults.
    UpdateAvatarInfo();
    avatarSelectionPanel->setActive(false);
    // The same next step as in CreateAvatar, so the start-up chain goes on whichever way the panel
    // is left.
    invoke("EnableDailyReward", 0.1f);
}

void MMController::UpdateAvatarInfo() {
    const platform::SettingsStore& store = platform::store();
    // A stored index from another version of the game may point past the pictures there are.
    if (!avatarImages.empty()) {
        const int last = int(avatarImages.size()) - 1;
        // With six pictures a stored 9 shows picture 5 and a stored -1 shows picture 0; with
        // nothing stored it is picture 0 as well. The stored value itself is not corrected.
        const auto& picture = avatarImages[std::size_t(std::clamp(store.getInt(progress::kSelectedAvatarIndex, 0), 0, last))];
        for (platform::Image* image : {MM_AvatarImage.get(), CS_AvatarImage.get()})
            if (image) image->sprite = picture;
    }
    // Until a name has been stored, as after CloseAvatarPanel on a first run, the labels show the
    // default one.
    const std::string name = store.getString(progress::kAvatarName, progress::kAvatarNameDefault);
    for (platform::Text* label : {MM_AvatarNameText.get(), CS_AvatarNameText.get()})
        if (label) label->text = name;
}

// ---- settings -----------------------------------------------------------------------------------

void MMController::Settings() {
    // One call serves both ways: it opens a closed panel and closes an open one.
    if (auto* panel = SettingsPanel ? SettingsPanel->getComponent<platform::PanelAnimation>() : nullptr) panel->toggle();
}

void MMController::LowQ() { setGraphicsQuality(0); }

void MMController::HighQ() { setGraphicsQuality(1); }

void MMController::setGraphicsQuality(int quality) {
    // The member is set before applyGraphicsQuality, which takes the choice from it and not from
    // the store.
    graphicsQuality = quality;
    platform::store().setInt(progress::kGraphics, quality);
    applyGraphicsQuality();
}

void MMController::applyGraphicsQuality() {
    // The button of the current choice is disabled and the other one can be pressed. Quality 0
    // disables lowQ and turns the renderer's low quality on; any other value counts as high.
    setInteractable(lowQ, graphicsQuality != 0);
    setInteractable(highQ, graphicsQuality == 0);
    if (auto* renderer = platform::engine().module<platform::Renderer>()) renderer->setLowQuality(graphicsQuality == 0);
}

void MMController::ToggleReminders() {
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    if (LOcalNotification* reminders = LOcalNotification::instanceNotification.get())
        reminders->ToggleReminders();
    else
        platform::debugLog("menu: no reminder service in the scene");
    // The label is read back from the service rather than flipped here, so it stays right when
    // there was no service to do the toggling.
    showReminders();
}

void MMController::showReminders() {
    if (remindersState) remindersState->text = LOcalNotification::remindersOn() ? "ON" : "OFF";
}

void MMController::SetScreenResolution(int newHeight) {
    const platform::ScreenSize screen = platform::screenSize();
    // The width follows from the screen's aspect ratio, with the fraction dropped: 1366 x 768 and
    // a new height of 720 give 1280.6, so 1280. The casts matter, since integer division would
    // make the ratio 1 and the width 720.
    const int width = int(float(screen.width) / float(screen.height) * float(newHeight));
    platform::debugLog("(" + std::to_string(width) + ", " + std::to_string(newHeight) + ")");
    // A desktop window keeps its size and mode: the canvases already fit their design to it.
    screenWidth = width;
    screenHeight = newHeight;
}

void MMController::UpdateData() {
    const platform::DeviceFigures device = platform::deviceFigures();
    // A figure of zero or less is shown as "unknown" instead of as a number.
    const auto figure = [](int value) { return value > 0 ? std::to_string(value) : std::string("unknown"); };
    if (systemMemory) systemMemory->text = "systemMemory:" + figure(device.systemMemoryMb);
    if (graphicMemory) graphicMemory->text = "graphicMemory:" + figure(device.graphicsMemoryMb);
    if (processorCount) processorCount->text = "processorCount:" + figure(device.processorCount);
}

// ---- links --------------------------------------------------------------------------------------

void MMController::Rate() {
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    // The flag is cleared by the press itself, whether or not the player goes on to rate.
    // ShowRateUs keeps its value here; only the stored flag changes.
    platform::store().setBool(progress::kIsShowRateUs, false);
    AdsUtility::openRateApp();
    platform::analytics().logEvent("MainMenuEvents", "ButtonClick", "RateUs");
}

void MMController::More() {
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    platform::openAddress(kDeveloperPage);
    platform::analytics().logEvent("MainMenuEvents", "ButtonClick", "MoreApps");
}

void MMController::PrivacyPolicy() {
    if (AudioManager* a = audio()) a->PlayClickButtonSound();
    platform::openAddress(kPrivacyPolicyPage);
}

void MMController::OpenAd1() { platform::openAddress(kOtherGames[0]); }
void MMController::OpenAd2() { platform::openAddress(kOtherGames[1]); }
void MMController::OpenAd3() { platform::openAddress(kOtherGames[2]); }

}  // namespace game
