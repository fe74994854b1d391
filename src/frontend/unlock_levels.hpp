#pragma once
// A reward hook a scene may wire to an ad's reward: it holds a count and answers AdReward1, but
// opens nothing itself. Level rewards go through MMController::RewardComplete.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class UnlockLevels : public platform::Component {
public:
    int LevelsUnlocked = 0;

    static void describe(platform::Describe<UnlockLevels>& d);

    void AdReward1(int) {}
};

}  // namespace game
