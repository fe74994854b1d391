#pragma once
// Counts every daily reward claimed into "MY_REWARD_KEY" and saves the store at once, while it
// is enabled.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class IntegrationDailyRewards : public platform::Component {
public:
    static void describe(platform::Describe<IntegrationDailyRewards>&) {}

    void OnClaimPrizeDailyRewards(int day);

    void onEnable() override;
    void onDisable() override;

private:
    int subscription_ = 0;
};

}  // namespace game
