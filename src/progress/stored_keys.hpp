#pragma once
// The names of every key the game keeps in the settings store, and the families of keys
// built at run time ("Level" + n, "Cars" + i, "BriefSeen" + layout). Defaults are the values read
// when a key is absent.
#include <string>

namespace progress {

inline constexpr const char* kCurrentLevel = "CurrentLevel";          // default 1
inline constexpr const char* kLevelsUnlocked = "LevelsUnlocked";      // default 1
inline constexpr const char* kGetCoins = "GetCoins";                  // the coin balance, default 0
inline constexpr const char* kGraphics = "Graphics";                  // 0 low, 1 high (default)
inline constexpr const char* kAvatarInfo = "AvatarInfo";              // flag, default 0
inline constexpr const char* kAvatarName = "AvatarName";              // string, default " "
inline constexpr const char* kSelectedAvatarIndex = "SelectedAvatarIndex";
inline constexpr const char* kIsShowRateUs = "isShowRateUs";          // bool, default true
inline constexpr const char* kPlayedLevelsCount = "PlayedLevelsCount";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kShowConsent = "showConsent";
inline constexpr const char* kSetConsent = "setConsent";
inline constexpr const char* kComingFromOtherScene = "Coming_From_OtherScene";
inline constexpr const char* kScreenshot = "Screenshot";              // default 1
inline constexpr const char* kMyRewardKey = "MY_REWARD_KEY";
inline constexpr const char* kDailyRewardDay = "DailyRewardDay";      // UTC day of the last claim, default -1
inline constexpr const char* kReminders = "Reminders";                // 1 on (default), 0 off
inline constexpr const char* kReminderDueAt = "ReminderDueAt";        // UTC seconds of a reminder the game keeps, 0 none
inline constexpr const char* kDailyRewardIndex = "DailyRewardIndex";  // the reward it gave, default -1
inline constexpr const char* kTutorialSeen = "TutorialSeen";          // flag: the control tutorial ran

inline constexpr int kCurrentLevelDefault = 1;
inline constexpr int kLevelsUnlockedDefault = 1;
inline constexpr int kGraphicsDefault = 1;
inline constexpr int kScreenshotDefault = 1;
inline constexpr const char* kAvatarNameDefault = " ";

// "Level12": the open flag of level 12.
[[nodiscard]] inline std::string levelKey(int level) { return "Level" + std::to_string(level); }
// "Cars2": the bought flag of car 2.
[[nodiscard]] inline std::string carKey(int car) { return "Cars" + std::to_string(car); }
// "BriefSeen17": the brief of layout 17 was read (its levels in all three modes share it).
[[nodiscard]] inline std::string briefSeenKey(int layout) { return "BriefSeen" + std::to_string(layout); }

}  // namespace progress
