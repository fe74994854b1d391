/*
 * Registers the count and the reward method; AdReward1 has an empty body, so calling it changes
 * nothing.
 */
#include "frontend/unlock_levels.hpp"

#include "platform/core/type_registry.hpp"

namespace game {

void UnlockLevels::describe(platform::Describe<UnlockLevels>& d) {
    d.field("LevelsUnlocked", &UnlockLevels::LevelsUnlocked).method("AdReward1", &UnlockLevels::AdReward1);
}

SKYRAMP_COMPONENT(UnlockLevels)

}  // namespace game
