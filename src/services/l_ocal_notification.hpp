#pragma once
// The daily-reward reminder: after each claim, "YOU EARNED A REWARD" 25 hours later and every
// 25 hours after that, as a desktop notification from a systemd user timer. Each claim replaces
// the reminder there was. Where the desktop cannot schedule it (no session bus or user
// manager), the game keeps the time in the store ("ReminderDueAt"), says it in the game at its
// next start once that time has come, and logs one warning. Reminders can be switched off
// ("Reminders" = 0), which removes the one scheduled.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class LOcalNotification : public platform::Component {
public:
    static constexpr long long kRepeatSeconds = 25 * 60 * 60;

    inline static platform::Ref<LOcalNotification> instanceNotification;
    inline static bool warned = false;  // one warning a run about a reminder kept in the game
    std::string title = "YOU EARNED A REWARD";
    std::string content = "Get your reward now";

    static void describe(platform::Describe<LOcalNotification>& d);
    static void resetStatics() {
        instanceNotification = nullptr;
        warned = false;
    }

    void AfterClaimNotification();
    // The settings' switch: on schedules nothing until the next claim, off removes the reminder.
    void ToggleReminders();
    [[nodiscard]] static bool remindersOn();

    void awake() override;
    void start() override;
};

}  // namespace game
