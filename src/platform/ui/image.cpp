/*
 * Lists Image's fields by name on top of Graphic's; fillAmount binds the raw member, past
 * setFillAmount's clamp, so fillAmount() clamps again on reading.
 */
#include "platform/ui/image.hpp"

namespace platform {

SKYRAMP_COMPONENT(Image)

void Image::describe(Describe<Image>& d) {
    d.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod, {"None", "Horizontal", "Vertical", "Radial"})
        .field("fillAmount", &Image::fillAmount_)
        .field("fillFromEnd", &Image::fillFromEnd)
        .field("preserveAspect", &Image::preserveAspect)
        .field("borderScale", &Image::borderScale);
}

}  // namespace platform
