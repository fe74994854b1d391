#pragma once
// Something a UI object draws (an image, a label), with its colour and whether it catches presses.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  // presses on it stop here (and go to the button it belongs to)

    static void describe(Describe<Graphic>& d);

    [[nodiscard]] float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace platform
