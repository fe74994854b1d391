/*
 * Keeps the calendar of daily claims and decides from the clock's UTC day which reward is due. The
 * saved state comes in through init(), and claim() moves it on at once. Notifications go through
 * one queue that beginFrame() empties, and a claim stays pending until its own notification is
 * raised there.
 */
#include "platform/services/daily_rewards.hpp"

#include <algorithm>
#include <chrono>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_MODULE(DailyRewards)

namespace {

// Seconds in a day: second 86399 is day 0, 86400 is day 1 and -1 is day -1.
constexpr std::int64_t kDay = 24 * 60 * 60;

std::int64_t systemUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Whole days, rounding down also before 1970.
std::int64_t dayOf(std::int64_t seconds) { return seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay); }

}  // namespace

DailyRewards::DailyRewards(Engine&)
    : rewards_{{"Coins", 100, "coin"}, {"Coins", 150, "coin"}, {"Coins", 200, "coin"}, {"Coins", 250, "coin"},
               {"Coins", 300, "coin"}, {"Coins", 400, "coin"}, {"Coins", 1000, "coin"}},
      clock_(systemUtcSeconds) {}

void DailyRewards::init(RewardCalendar saved) {
    calendar_ = saved;
    // An index outside the reward list becomes -1, so dueDay() then gives reward 0 even for a
    // claim made yesterday.
    if (calendar_.lastClaimed < -1 || calendar_.lastClaimed >= int(rewards_.size())) calendar_.lastClaimed = -1;
    due_.push_back([this] { initialised.raise(false); });
}

const DailyReward& DailyRewards::reward(int day) const {
    return rewards_[std::size_t(std::clamp(day, 0, int(rewards_.size()) - 1))];
}

std::int64_t DailyRewards::today() const { return dayOf(clock_()); }

bool DailyRewards::available() const { return !pending_ && today() > calendar_.lastClaimDay; }

// After reward 6 of 7 claimed yesterday, (6 + 1) % 7 goes back to 0.
int DailyRewards::dueDay() const {
    const bool inARow = calendar_.lastClaimDay >= 0 && today() == calendar_.lastClaimDay + 1;
    return inARow ? (calendar_.lastClaimed + 1) % int(rewards_.size()) : 0;
}

std::int64_t DailyRewards::secondsToNext() const {
    if (available()) return 0;
    // The first second of the day after the last claim (later than midnight if the clock went back).
    return std::max<std::int64_t>(0, (calendar_.lastClaimDay + 1) * kDay - clock_());
}

bool DailyRewards::claim() {
    if (!available()) {
        debugLog(pending_ ? "daily reward: a claim is pending" : "daily reward: nothing to claim yet");
        return false;
    }
    // Taken before calendar_ is overwritten, since dueDay() reads the last claim from it.
    const int day = dueDay();
    calendar_ = {today(), day};
    pending_ = true;
    due_.push_back([this, day] {
        pending_ = false;
        claimed.raise(day);
    });
    return true;
}

void DailyRewards::beginFrame() {
    // Moved out first, so what a handler queues waits for the next frame.
    std::vector<std::function<void()>> due = std::move(due_);
    due_.clear();
    for (const auto& raise : due) raise();
}

DailyRewards& dailyRewards() { return *engine().module<DailyRewards>(); }

}  // namespace platform
