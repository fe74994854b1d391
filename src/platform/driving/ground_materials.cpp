/*
 * Maps an object's tag to a ground entry and an entry to its grip, falling back to entry 0 and
 * grip 1.
 */
#include "platform/driving/ground_materials.hpp"

#include "platform/core/game_object.hpp"

namespace platform {

void GroundMaterials::describe(Describe<GroundMaterials>& d) {
    d.field("tags", &GroundMaterials::tags).field("grip", &GroundMaterials::grip);
}

int GroundMaterials::indexOf(const GameObject& ground) const {
    // The first matching tag wins.
    for (size_t i = 1; i < tags.size(); ++i)
        if (ground.compareTag(tags[i])) return int(i);
    return 0;
}

float GroundMaterials::gripOf(int index) const {
    return index >= 0 && size_t(index) < grip.size() ? grip[size_t(index)] : 1.0f;
}

SKYRAMP_COMPONENT(GroundMaterials)

}  // namespace platform
