/*
 * Binds the layout's data fields to their names; the component has no behaviour of its own and
 * serves as data that other components read and act on.
 */
#include "level/level.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void Level::describe(platform::Describe<Level>& d) {
    d.field("CoinsParent", &Level::CoinsParent)
        .field("TimersParent", &Level::TimersParent)
        .field("clockTime", &Level::clockTime)
        .field("Total_Enemies", &Level::Total_Enemies)
        .field("brief", &Level::brief);
}

SKYRAMP_COMPONENT(Level)

}  // namespace game
