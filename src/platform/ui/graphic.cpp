/*
 * Registers by name the colour and press flag that graphics share.
 */
#include "platform/ui/graphic.hpp"

namespace platform {

void Graphic::describe(Describe<Graphic>& d) {
    d.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace platform
