/*
 * Calls the registered Rate method of the first active MMController that has one, passing no
 * arguments, and opens the store page only when the search finds none.
 */
#include "services/menu_rate.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "services/ads_utility.hpp"

namespace game {

void rateThroughMenu() {
    for (platform::Component* c : platform::scene().components()) {
        if (!c || c->typeName() != "MMController" || !c->gameObject().activeInHierarchy()) continue;
        if (const platform::MethodInfo* rate = c->typeInfo()->findMethod("Rate")) {
            rate->call(*c, {});
            return;
        }
    }
    AdsUtility::openRateApp();
}

}  // namespace game
