// The daily-reward reminder where the desktop cannot schedule it (a headless run has no bus):
// the game keeps it in the store, warns once a run, says it at the next start once it is due,
// and a switched-off reminder is neither kept nor scheduled.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "services/l_ocal_notification.hpp"
#include "support/test_app.hpp"

namespace {

using game::LOcalNotification;

long long now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LOcalNotification& load(skytest::TestApp& app) {
    app.loadBuilt([](platform::Scene& s) { s.create("LocalNotification").addComponent<LOcalNotification>(); });
    app.step();
    return *LOcalNotification::instanceNotification;
}

long long warnings() {
    const auto& log = platform::capturedLog();
    return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("reminders: the desktop") != std::string::npos; });
}

TEST(ReminderFallback, KeptInTheStoreWithOneWarningAndSaidAtTheNextStartOnceDue) {
    skytest::TestApp app;
    LOcalNotification& reminders = load(app);
    reminders.AfterClaimNotification();
    reminders.AfterClaimNotification();
    EXPECT_EQ(warnings(), 1);
    const long long due = platform::store().getInt(progress::kReminderDueAt, 0);
    EXPECT_NEAR(double(due), double(now() + LOcalNotification::kRepeatSeconds), 5);
    EXPECT_TRUE(std::filesystem::exists(app.dataDir() / "systemd-user" / "skyramp-reminder.timer"));

    // Not yet due: the next start says nothing. Due: it says it once.
    app.engine().scenes().loadScene("test");
    app.step(2);
    EXPECT_EQ(platform::houseAds().toast(), "");
    platform::store().setInt(progress::kReminderDueAt, int(now() - 60));
    LOcalNotification::instanceNotification = nullptr;
    load(app);
    EXPECT_EQ(platform::houseAds().toast(), "YOU EARNED A REWARD: Get your reward now");
    EXPECT_EQ(platform::store().getInt(progress::kReminderDueAt, -1), 0);
}

TEST(ReminderFallback, SwitchedOffNothingIsKeptOrScheduled) {
    skytest::TestApp app;
    LOcalNotification& reminders = load(app);
    reminders.AfterClaimNotification();
    reminders.ToggleReminders();
    EXPECT_FALSE(LOcalNotification::remindersOn());
    EXPECT_EQ(platform::store().getInt(progress::kReminderDueAt, -1), 0);
    EXPECT_FALSE(std::filesystem::exists(app.dataDir() / "systemd-user" / "skyramp-reminder.timer"));
    reminders.AfterClaimNotification();
    EXPECT_EQ(platform::store().getInt(progress::kReminderDueAt, -1), 0);
    reminders.ToggleReminders();
    EXPECT_TRUE(LOcalNotification::remindersOn());
}

}  // namespace
