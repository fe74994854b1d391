/*
 * Fills the reference HP in start from the text component on its own object, replacing whatever
 * the scene had bound there.
 */
#include "level/hp_script.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text.hpp"

namespace game {

void HPScript::describe(platform::Describe<HPScript>& d) { d.field("HP", &HPScript::HP); }

void HPScript::start() { HP = gameObject().getComponent<platform::Text>(); }

SKYRAMP_COMPONENT(HPScript)

}  // namespace game
