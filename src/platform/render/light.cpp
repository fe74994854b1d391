/*
 * Describes the light's fields by name; the labels for kind follow the order of LightType's
 * values.
 */
#include "platform/render/light.hpp"

#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(Light)

void Light::describe(Describe<Light>& d) {
    d.field("kind", &Light::kind, {"Point", "Sun"})
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

}  // namespace platform
