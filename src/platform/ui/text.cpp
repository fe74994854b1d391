/*
 * Ties the label component to the component system and describes its editable fields by name.
 */
#include "platform/ui/text.hpp"

namespace platform {

SKYRAMP_COMPONENT(Text)

void Text::describe(Describe<Text>& d) {
    // The alignment names keep the order of TextAnchor's enumerators, so LowerLeft sits at index 6
    // in both lists.
    d.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"})
        .field("wrap", &Text::wrap)
        .field("bestFit", &Text::bestFit)
        .field("minFontSize", &Text::minFontSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("shadowColor", &Text::shadowColor)
        .field("shadowOffset", &Text::shadowOffset);
}

}  // namespace platform
