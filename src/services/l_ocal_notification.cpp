/*
 * Hands the reward reminder to the desktop scheduler, and keeps a due time in the store when that
 * fails. AfterClaimNotification() either schedules and clears the stored time or writes a new one;
 * a later start() reads it and shows the text as a toast. The stored switch gates both, and
 * turning it off clears the scheduled reminder and the stored time.
 */
#include "services/l_ocal_notification.hpp"

#include <chrono>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/services/reminders.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

namespace {

long long utcNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SKYRAMP_STATICS(LOcalNotification)

void LOcalNotification::describe(platform::Describe<LOcalNotification>& d) {
    d.field("title", &LOcalNotification::title)
        .field("content", &LOcalNotification::content)
        .method("AfterClaimNotification", &LOcalNotification::AfterClaimNotification)
        .method("ToggleReminders", &LOcalNotification::ToggleReminders);
}

SKYRAMP_COMPONENT(LOcalNotification)

void LOcalNotification::awake() {
    if (!instanceNotification) {
        instanceNotification.reset(this);
    } else if (instanceNotification.get() != this) {
        platform::destroy(*this);
    }
    platform::dontDestroyOnLoad(gameObject());
}

// Reminders count as on until the switch has been stored.
bool LOcalNotification::remindersOn() { return platform::store().getInt(progress::kReminders, 1) != 0; }

void LOcalNotification::start() {
    // A reminder the desktop could not schedule, due by now: said in the game instead.
    platform::SettingsStore& store = platform::store();
    const long long due = store.getInt(progress::kReminderDueAt, 0);
    // A stored 0 means nothing is kept. The instance test matters because awake() may have marked
    // this copy for destruction, and only the kept one may speak.
    if (instanceNotification.get() != this || due == 0 || utcNow() < due || !remindersOn()) return;
    platform::adMediation().showToast(title + ": " + content);
    // Cleared once shown, or every later start would repeat it.
    store.setInt(progress::kReminderDueAt, 0);
}

void LOcalNotification::AfterClaimNotification() {
    platform::debugLog("Notification!!");
    if (!remindersOn()) return;
    platform::Reminders& reminders = platform::reminders();
    reminders.closeShown();
    // The first delay and the repeat interval are the same 25 hours, 90000 seconds.
    const platform::Reminder reminder{title, content, kRepeatSeconds, kRepeatSeconds};
    if (reminders.schedule(reminder) == platform::Reminders::Outcome::Scheduled) {
        // Drops a time kept by an earlier claim that could not be scheduled, so the player is not
        // told twice.
        platform::store().setInt(progress::kReminderDueAt, 0);
        return;
    }
    // Seconds since 1970 fit the store's integers until 2038.
    platform::store().setInt(progress::kReminderDueAt, int(utcNow() + kRepeatSeconds));
    if (!warned) {
        warned = true;
        platform::logWarning("reminders: the desktop cannot schedule them (no session bus or user manager); the game "
                             "keeps the next one and shows it at its next start");
    }
}

void LOcalNotification::ToggleReminders() {
    const bool on = !remindersOn();
    platform::store().setInt(progress::kReminders, on ? 1 : 0);
    if (!on) {
        platform::reminders().cancel();
        platform::store().setInt(progress::kReminderDueAt, 0);
    }
}

}  // namespace game
