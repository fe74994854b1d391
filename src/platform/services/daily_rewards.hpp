#pragma once
// The daily-reward calendar: one reward a UTC day, a week of them in a row. Claiming on the day
// after the last claim goes on to the next reward; a missed day starts the week again. The day
// comes from an injectable UTC clock, so tests move it forward and back; a clock set back before
// the last claim gives nothing until the day after that claim has come.
//
// The calendar's state belongs to the game, which keeps it in its store: it hands it in with
// init() and saves calendar() after each claim. Notifications are raised at the start of the
// next frame, as a platform service's would be: `initialised` after init(), `claimed` after a
// claim. A claim asked for while one is pending is refused.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/module.hpp"
#include "platform/services/ad_mediation.hpp"

namespace platform {

struct DailyReward {
    std::string unit;     // "Coins"
    int amount = 0;
    std::string picture;  // a sprite name
};

struct RewardCalendar {
    std::int64_t lastClaimDay = -1;  // UTC days since 1970; -1: never claimed
    int lastClaimed = -1;            // index of the reward claimed then
};

class DailyRewards : public Module {
public:
    using Clock = std::function<std::int64_t()>;  // UTC seconds since 1970

    AdEvent<bool> initialised;  // true: an error (never, on the desktop)
    AdEvent<int> claimed;       // the index of the reward claimed

    explicit DailyRewards(Engine& engine);

    void init(RewardCalendar saved);
    void setClock(Clock utcSeconds) { clock_ = std::move(utcSeconds); }

    [[nodiscard]] const std::vector<DailyReward>& rewards() const { return rewards_; }
    [[nodiscard]] const DailyReward& reward(int day) const;
    [[nodiscard]] bool available() const;
    [[nodiscard]] int dueDay() const;  // the reward the next claim gives
    // Seconds until a reward is due again (0 while one is).
    [[nodiscard]] std::int64_t secondsToNext() const;
    [[nodiscard]] const RewardCalendar& calendar() const { return calendar_; }
    [[nodiscard]] bool claimPending() const { return pending_; }

    // False when nothing is due or a claim is pending.
    bool claim();

    void beginFrame() override;

private:
    [[nodiscard]] std::int64_t today() const;

    std::vector<DailyReward> rewards_;
    RewardCalendar calendar_;
    Clock clock_;
    std::vector<std::function<void()>> due_;  // notifications for the next frame
    bool pending_ = false;
};

// The running engine's calendar.
[[nodiscard]] DailyRewards& dailyRewards();

}  // namespace platform
