/*
 * Listens to the daily-reward service between enable and disable, and adds each claimed amount to
 * a running total in the settings store.
 */
#include "frontend/integration_daily_rewards.hpp"

#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/daily_rewards.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

SKYRAMP_COMPONENT(IntegrationDailyRewards)

void IntegrationDailyRewards::onEnable() {
    subscription_ = platform::dailyRewards().claimed.subscribe([this](int day) { OnClaimPrizeDailyRewards(day); });
}

// Needs the id kept by onEnable(): the handler captures this, so it must not stay subscribed past
// the component's life.
void IntegrationDailyRewards::onDisable() { platform::dailyRewards().claimed.unsubscribe(subscription_); }

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const platform::DailyReward& reward = platform::dailyRewards().reward(day);
    platform::debugLog("daily reward: " + reward.unit + " " + std::to_string(reward.amount));
    platform::SettingsStore& store = platform::store();
    // Adds to the old total, which starts at 0: 50 stored and 20 claimed gives 70.
    store.setInt(progress::kMyRewardKey, store.getInt(progress::kMyRewardKey, 0) + reward.amount);
    store.save();
}

}  // namespace game
