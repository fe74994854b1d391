/*
 * Registers RectMask, a component without fields or code of its own.
 */
#include "platform/ui/rect_mask.hpp"

#include "platform/core/type_registry.hpp"

namespace platform {

SKYRAMP_COMPONENT(RectMask)

}  // namespace platform
