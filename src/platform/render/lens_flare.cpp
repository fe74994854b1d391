/*
 * Describes the glow's editable fields by name, binding each to its member so that generic code
 * can reach them.
 */
#include "platform/render/lens_flare.hpp"

#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(LensFlare)

void LensFlare::describe(Describe<LensFlare>& d) {
    d.field("color", &LensFlare::color)
        .field("brightness", &LensFlare::brightness)
        .field("size", &LensFlare::size)
        .field("directional", &LensFlare::directional);
}

}  // namespace platform
