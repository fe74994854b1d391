/*
 * Shows the daily reward window and pays out what is claimed. The reward service decides what is
 * due; this component feeds it the stored claim record in start(), then reacts to its two events.
 * Initialising leads to a refresh and, if a reward is due, to the window opening; Claim() only
 * asks, and the payout happens in onClaimed(). The claim record and the coin total live in the
 * settings store, which the labels are written from, and refresh() redraws the status, button and
 * day labels from the service's current state.
 */
#include "frontend/daily_reward_window.hpp"

#include <cstdio>

#include "audio/audio_manager.hpp"
#include "frontend/mm_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/daily_rewards.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"
#include "services/l_ocal_notification.hpp"

namespace game {

namespace {

// Reads the total back from the store, so call it after a change has been stored. A missing key
// shows 0.
void writeCoins(const platform::Ref<platform::Text>& label) {
    if (label) label->text = std::to_string(platform::store().getInt(progress::kGetCoins, 0));
}

}  // namespace

// Each string is the name a member is registered under, so renaming a member in C++ does not
// rename it for whatever looks it up by string.
void DailyRewardWindow::describe(platform::Describe<DailyRewardWindow>& d) {
    using W = DailyRewardWindow;
    d.field("window", &W::window)
        .field("coinText", &W::coinText)
        .field("statusText", &W::statusText)
        .field("rewardText", &W::rewardText)
        .field("rewardPanel", &W::rewardPanel)
        .field("rewardPicture", &W::rewardPicture)
        .field("claimButton", &W::claimButton)
        .field("closeButton", &W::closeButton)
        .field("dayTexts", &W::dayTexts)
        .method("Claim", &W::Claim)
        .method("CloseReward", &W::CloseReward)
        .method("Close", &W::Close)
        .method("CloseWindow", &W::CloseWindow);
}

SKYRAMP_COMPONENT(DailyRewardWindow)

std::string DailyRewardWindow::statusLine(long long secondsToNext) {
    if (secondsToNext <= 0) return "You can claim your reward!";
    char wait[32];
    // Hours are not wrapped at 24. For 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 =
    // 5, giving 01:02:05.
    std::snprintf(wait, sizeof wait, "%02lld:%02lld:%02lld", secondsToNext / 3600, secondsToNext / 60 % 60,
                  secondsToNext % 60);
    return std::string("Come back in ") + wait + " for your next reward";
}

void DailyRewardWindow::onEnable() {
    platform::DailyRewards& rewards = platform::dailyRewards();
    // Must be in place before start() calls init(), whose answer arrives through this event. The
    // ids are kept because onDisable() needs them to unsubscribe.
    initialisedId_ = rewards.initialised.subscribe([this](bool error) { onInitialised(error); });
    claimedId_ = rewards.claimed.subscribe([this](int day) { onClaimed(day); });
}

// The handlers hold a bare pointer to this component, so they must be removed before it goes away.
void DailyRewardWindow::onDisable() {
    platform::DailyRewards& rewards = platform::dailyRewards();
    rewards.initialised.unsubscribe(initialisedId_);
    rewards.claimed.unsubscribe(claimedId_);
}

void DailyRewardWindow::start() {
    writeCoins(coinText);
    show(closeButton, false);
    const platform::SettingsStore& store = platform::store();
    // With nothing stored both values are -1; refresh() takes a negative last claim day to mean
    // that no reward was ever claimed.
    platform::dailyRewards().init({store.getInt(progress::kDailyRewardDay, -1), store.getInt(progress::kDailyRewardIndex, -1)});
}

void DailyRewardWindow::onInitialised(bool error) {
    // After an error the labels and button stay as they were and the window is not opened from
    // here.
    if (error) return;
    refresh();
    if (platform::dailyRewards().available()) startSequence(showWhenDue());
}

platform::Sequence DailyRewardWindow::showWhenDue() {
    co_await platform::wait(0.5f);
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayStoreTransitionSound();
    show(window, true);
}

void DailyRewardWindow::Claim() {
    platform::DailyRewards& rewards = platform::dailyRewards();
    if (!rewards.available()) return;  // a second press while the first is pending, or nothing due
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayClickButtonSound();
    if (LOcalNotification* reminders = LOcalNotification::instanceNotification.get()) reminders->AfterClaimNotification();
    rewards.claim();
    // Brings the button in line with available() at once, without relying on the claimed event
    // having arrived.
    refresh();
}

void DailyRewardWindow::onClaimed(int day) {
    platform::SettingsStore& store = platform::store();
    const platform::RewardCalendar& calendar = platform::dailyRewards().calendar();
    // The claim day and index are stored together, as start() hands both back to the service on
    // the next run to rebuild its calendar.
    store.setInt(progress::kDailyRewardDay, int(calendar.lastClaimDay));
    store.setInt(progress::kDailyRewardIndex, calendar.lastClaimed);
    const platform::DailyReward& reward = platform::dailyRewards().reward(day);
    show(rewardPanel, true);
    if (rewardPicture) rewardPicture->sprite = {reward.picture};
    // An amount of 1 or more is added to the coins: 200 stored and a reward of 50 leave 250. The
    // unit only goes into the message. With a smaller amount no coins are added and the message
    // names the unit without a number.
    if (reward.amount >= 1) {
        if (rewardText) rewardText->text = "You got " + std::to_string(reward.amount) + " " + reward.unit + "!";
        store.setInt(progress::kGetCoins, store.getInt(progress::kGetCoins, 0) + reward.amount);
        writeCoins(coinText);
        // The menu has its own coin display, told only after the new total is stored.
        if (MMController* menu = MMController::MMC.get()) menu->UpdateCoins();
    } else if (rewardText) {
        rewardText->text = "You got " + reward.unit + "!";
    }
    refresh();
}

void DailyRewardWindow::CloseReward() {
    show(rewardPanel, false);
    show(window, false);
}

void DailyRewardWindow::Close() {
    if (AudioManager* a = AudioManager::Instance.get()) a->PlayClickButtonSound();
    show(window, false);
}

// Closes like Close(), but without the click sound.
void DailyRewardWindow::CloseWindow() { show(window, false); }

void DailyRewardWindow::update() {
    if (!window || !window->activeSelf()) return;
    // This runs every frame, but the labels are rebuilt only when the countdown reaches a
    // different second, and not at all while the window is hidden.
    if (platform::dailyRewards().secondsToNext() != shownSeconds_) refresh();
}

void DailyRewardWindow::refresh() {
    const platform::DailyRewards& rewards = platform::dailyRewards();
    // Remembered so that update() can tell when the text on screen is out of date.
    shownSeconds_ = rewards.secondsToNext();
    if (statusText) statusText->text = statusLine(shownSeconds_);
    if (claimButton) claimButton->interactable = rewards.available();
    // The week: claimed ones dim, the one due (or the next) stands out.
    const int next = rewards.available() ? rewards.dueDay() : -1;
    // With no claim yet this is -1, which is below every index, so no day counts as claimed.
    const int claimedUpTo = rewards.calendar().lastClaimDay >= 0 ? rewards.calendar().lastClaimed : -1;
    for (std::size_t i = 0; i < dayTexts.size(); ++i) {
        platform::Text* t = dayTexts[i].get();
        if (!t) continue;
        // Rewards are indexed from 0 and labelled from 1: the first label reads DAY 1 and shows
        // the amount of reward 0.
        const platform::DailyReward& r = rewards.reward(int(i));
        t->text = "DAY " + std::to_string(i + 1) + "\n" + std::to_string(r.amount);
        if (int(i) == next) t->color = {1, 0.79f, 0.16f, 1};
        else if (next <= 0 && int(i) <= claimedUpTo) t->color = {0.55f, 0.6f, 0.72f, 1};
        else t->color = {1, 1, 1, 1};
    }
}

}  // namespace game
