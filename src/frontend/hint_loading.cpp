/*
 * Writes one entry of a hint list to a label whenever the component is enabled, keeping its place
 * in hintsIndex between showings.
 */
#include "frontend/hint_loading.hpp"

#include <random>

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/text.hpp"

namespace game {

void hintLoading::describe(platform::Describe<hintLoading>& d) {
    d.field("hints", &hintLoading::hints)
        .field("hint_text", &hintLoading::hint_text)
        .field("hintsIndex", &hintLoading::hintsIndex)
        .field("isLinear", &hintLoading::isLinear);
}

SKYRAMP_COMPONENT(hintLoading)

void hintLoading::onEnable() {
    platform::Text* label = hint_text ? hint_text->getComponent<platform::Text>() : nullptr;
    const int count = int(hints.size());
    if (!label || count == 0) return;
    if (isLinear) {
        // Wraps an index from outside the list, negative too: with 5 hints, 7 becomes 2 and -1
        // becomes 4.
        hintsIndex = (hintsIndex % count + count) % count;
    } else if (count > 1) {
        // Another hint than the one shown last time.
        static std::minstd_rand random;  // the same order every run: runs replay exactly
        // The step is 1 to count - 1, so it can't land on the old index: with 4 hints, index 3 and
        // a remainder of 2, (3 + 1 + 2) % 4 = 2.
        hintsIndex = (hintsIndex + 1 + int(random() % unsigned(count - 1))) % count;
    }
    label->text = hints[hintsIndex];
    if (isLinear) hintsIndex = (hintsIndex + 1) % count;
}

}  // namespace game
