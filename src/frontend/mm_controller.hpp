#pragma once
// The menu scene's controller. It owns the four screens (main menu, car selection, mode
// selection, level selection), walks the player between them with scripted transitions, and
// glides the menu camera to one fixed pose per screen. It also keeps the two coin labels, opens
// and closes side panels, and starts the menu's start-up chain (avatar, daily reward, music,
// banner).
//
// A transition is a delayed sequence: the widgets of the screen left slide out one after the
// other, the fade overlay toggles (always an even number of times, so it ends as it began), a
// sound plays, and the camera glides to the next pose. While one runs, a press that would start
// another is ignored: two transitions side by side would toggle the same widgets twice and leave
// a screen empty.
//
// The camera move counts physics steps: a move of N steps applies the fractions 1/N .. N/N and
// arrives exactly on its end pose, where the arrival action hands the camera on (the idle tweens
// on the main menu, the orbit on car selection).
//
// The transitions live in mm_transitions.cpp; the avatar profile, settings, screen resolution,
// system readout and outbound links in mm_profile.cpp; the rest of the class in mm_controller.cpp.
#include <string>
#include <vector>

#include "platform/core/asset_name.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
class Button;
class GameObject;
class Image;
class InputField;
class Text;
class Transform;
}  // namespace platform

namespace game {

class AudioManager;

class MMController : public platform::Component {
public:
    enum class Screen { None, MainMenu, CarSelection, ModeSelection, LevelSelection };

    // ---- scene data ----
    platform::Ref<platform::GameObject> MMPanel, CarSelectPanel, LevelTypePanel, TransportMissionPanel;
    std::vector<platform::Ref<platform::GameObject>> MMItems, CSItems;  // each with a PanelAnimation
    platform::Ref<platform::GameObject> FadePanel;  // full-screen fade with a PanelAnimation
    platform::Ref<platform::GameObject> loading;    // the overlay of screen swaps and scene loads
    // The menu camera: a TweenPosition and a TweenRotation (its idle sway on the main menu) and
    // the orbit "CameraRotate" (car selection).
    platform::Ref<platform::GameObject> MainCamera;
    platform::Ref<platform::Transform> MainMenuCameraTransform, CarSelectionCameraTransform,
        ModeSelectionCameraTransform, LevelSelectionCameraTransform;
    platform::Ref<platform::Transform> tempCameraTransform;  // scratch: the pose a move starts from

    // ---- the camera move ----
    platform::Ref<platform::Transform> cameraLerpFrom, cameraLerpTo;
    bool lerp = false;
    float time = 0;                       // steps done of the running move
    float interpolationFramesCount = 60;  // physics steps a move takes (a whole number, at least 1)
    bool ToMM = false;                    // on arrival: start the idle tweens
    bool ToCarSelection = false;          // on arrival: start the orbit

    platform::Ref<platform::Text> coinstext_MM, coinstext;  // the coin balance, twice
    platform::Ref<platform::AudioSource> bgSound;           // plays beside the menu music
    platform::Ref<platform::GameObject> consent;            // holder of the consent dialog
    platform::Ref<platform::GameObject> ClaimReawardPanel;  // holder of the daily-reward window
    platform::Ref<platform::GameObject> avatarSelectionPanel;

    // The level buttons of every mode in level order (entry i - 1 is level i), each with a
    // child "lock". They start locked in the scene; the stored flags "Level<n>" open them.
    std::vector<platform::Ref<platform::GameObject>> allLevels;

    // ---- the avatar profile ----
    static constexpr std::size_t kAvatarNameLength = 8;  // code points
    std::vector<platform::SpriteName> avatarImages;      // the pictures, in stored-index order
    platform::Ref<platform::Image> selectedAvatarImage;
    int selectedAvatarIndex = 0;
    platform::Ref<platform::InputField> avatarName;
    platform::Ref<platform::Button> avatarCreate;
    bool avatarSelected = false;
    bool nameEntry = false;
    platform::Ref<platform::Image> MM_AvatarImage, CS_AvatarImage;
    platform::Ref<platform::Text> MM_AvatarNameText, CS_AvatarNameText;

    // ---- settings ----
    platform::Ref<platform::GameObject> SettingsPanel;  // with a PanelAnimation
    platform::Ref<platform::Button> lowQ, highQ;
    platform::Ref<platform::Text> systemMemory, graphicMemory, processorCount;
    platform::Ref<platform::Text> remindersState;  // "ON" or "OFF" on the reminders switch

    // Read from the store each time the main menu starts.
    bool ShowRateUs = false;
    int LevelsUnlocked = 0;
    int graphicsQuality = 0;
    std::string LevelToloadAfterCarSelect;  // the scene the level-type route loads

    // ---- across scene loads ----
    inline static platform::Ref<MMController> MMC;  // the controller enabled last
    inline static bool DirectLS = false;            // open straight at the main menu (back from a level)
    inline static bool DirectLs_new = false;        // open straight at car selection
    inline static bool directLevelSelection = false;  // open straight at level selection (after the last level)
    inline static bool isSecondLoad = false;        // the full intro has played once this run
    inline static int currentLevel = 0;             // level picked last in level selection
    inline static int screenWidth = 0, screenHeight = 0;  // the last SetScreenResolution

    static void describe(platform::Describe<MMController>& d);
    static void resetStatics();

    // ---- controls ----
    void PlayButton();
    void BackToMM();
    void TransportMissionActive();
    void BackFromModeToCar();
    void BackToMMfromLeveltypePanel();
    void SelectMode(int i);
    void SelectLevelType(std::string Lt);
    void BackFromLevelToCarSelection();
    void LoadLevel(int levelno);
    void StartStuntLevel();
    void OpenPanel(platform::GameObject* panel);
    void ClosePanelButton(platform::GameObject* panel);
    void ExitFromMain();
    // Entry points for a reward: open more level buttons.
    void RewardComplete();
    void UnlockHalfLevels();
    void SetCameraLerp(platform::Transform* from, platform::Transform* to);
    void SelectAvatarImage(int i);
    void NameInput(platform::GameObject* input);  // the name field's object
    void CreateAvatar();
    // The panel's way out without a profile: it comes back at the next start.
    void CloseAvatarPanel();
    void Settings();
    void LowQ();
    void HighQ();
    // Reminders on or off (the reminder service's switch), shown on the settings panel.
    void ToggleReminders();
    static void SetScreenResolution(int newHeight);
    void UpdateData();
    void Rate();
    void More();
    void OpenAd1();
    void OpenAd2();
    void OpenAd3();
    void PrivacyPolicy();

    // ---- called by other components ----
    void UpdateCoins();
    // The loading screen enters the menu through one of these, once per load of the scene.
    void Start_MainMenu();
    // Opens the buttons of the levels whose stored flag is set.
    void ShowUnlockedLevel();
    void startOnCarSelection();
    void startOnLevelSelection(int mode);

    // The start-up chain (delayed calls).
    void EnableAvatarPanel();
    void EnableDailyReward();

    // A transition is running: presses that start one are ignored.
    [[nodiscard]] bool transitionRunning() const { return busy_; }
    // Starts a transition unless one is running (or the menu is leaving for another scene);
    // false when refused.
    bool startTransition(platform::Sequence transition);
    // The screen shown now, by which screen root is active.
    [[nodiscard]] Screen screen() const;

    // ---- delayed sequences ----
    platform::Sequence MainMenuAnim();
    platform::Sequence MM();
    platform::Sequence LSToMM();
    platform::Sequence CarToMode();
    platform::Sequence ModeToCar();
    platform::Sequence ModeToLevel(int j);
    platform::Sequence LevelToCar();
    platform::Sequence LYToMM();
    platform::Sequence LevelTypeToCarSelct();
    platform::Sequence LoadingLevel(int levelno);
    platform::Sequence LoadStuntLevel();
    platform::Sequence ClosePanel(platform::GameObject* panel);
    platform::Sequence ShowSmartBanner();
    platform::Sequence HideSmartBanner();
    platform::Sequence CStoLSAd();
    platform::Sequence LStoGamePlayAd();

    void onEnable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    // Reads the progress the menu shows and opens the first level of each mode.
    void enterMenu();
    platform::Sequence runTransition(platform::Sequence transition);
    // No transition runs and no scene load is asked for (else the press is ignored, logged).
    [[nodiscard]] bool ready() const;
    // Escape or a pad's B: one screen back.
    void goBack(Screen from);
    void UpdateAvatarInfo();
    void ShowCreateButton();
    void setGraphicsQuality(int quality);
    // The stored choice on the buttons and in what is drawn.
    void applyGraphicsQuality();
    void showReminders();

    // Toggles the fade overlay; returns its duration.
    float fade();
    [[nodiscard]] float fadeDuration() const;
    // Slides the items in (array order) or out (reverse order), each after the one before;
    // `backSound`: the back-transition sound just before the first item goes.
    platform::Sequence slideIn(const std::vector<platform::Ref<platform::GameObject>>& items);
    platform::Sequence slideOut(const std::vector<platform::Ref<platform::GameObject>>& items, bool backSound);
    // A move from wherever the camera is now.
    void moveCameraFromHere(platform::Transform* to);
    enum class Arrival { None, IdleTweens, Orbit };
    // A move from here to a screen's pose, with that screen's arrival action (and no other).
    void glideTo(platform::Transform* pose, Arrival arrival);
    platform::Sequence arriveAtCarSelection();
    platform::Sequence arriveAtMainMenu();
    void setIdleTweens(bool on);
    void setOrbit(bool on);
    void showLevelGrid(int mode);
    // Opens the first `count` level buttons for good: their flags are stored and their locks go.
    void unlockFirstLevels(int count);
    // A scene load that was asked for did not happen (a load replaces the menu and ends the
    // sequence that asked): the screen comes back from behind `loading`.
    void comeBackAfterFailedLoad(const platform::Ref<platform::GameObject>& screen);
    [[nodiscard]] AudioManager* audio() const;

    bool busy_ = false;
    bool leaving_ = false;  // a scene load has been asked for
};

}  // namespace game
