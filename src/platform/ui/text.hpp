#pragma once
// A label in the game's bold typeface. The string is UTF-8; malformed bytes show as U+FFFD.
// Sizes are in reference units, so text scales with the canvas and stays sharp: glyphs are
// rasterised at the size they appear on screen.
#include <string>

#include "platform/ui/graphic.hpp"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;                // break lines at spaces to fit the width
    bool bestFit = false;            // shrink (down to minFontSize) until the text fits
    float minFontSize = 12;
    float lineSpacing = 1;
    Color shadowColor{0, 0, 0, 0};   // a drop shadow where alpha > 0, for labels over the 3D view
    Vec2 shadowOffset{2, -3};

    Text() { raycastTarget = false; }
    static void describe(Describe<Text>& d);
};

}  // namespace platform
