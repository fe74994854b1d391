/*
 * Activates two lists of objects when the component is enabled, skipping empty references; nothing
 * here switches them off again.
 */
#include "presentation/p_artscript.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"

namespace game {

void PArtscript::describe(platform::Describe<PArtscript>& d) {
    d.field("sparkpart", &PArtscript::sparkpart).field("fire_flame", &PArtscript::fire_flame);
}

SKYRAMP_COMPONENT(PArtscript)

void PArtscript::onEnable() {
    for (const auto& spark : sparkpart)
        if (spark) spark->setActive(true);
    for (const auto& flame : fire_flame)
        if (flame) flame->setActive(true);
}

}  // namespace game
