#pragma once
// A pressable widget. onClick runs when a press is released over it (or Enter/A with the
// focus); onPointerDown and onPointerUp bracket every press, for press-and-hold controls
// such as the pedals, which read isPressed() every frame.
#include "platform/core/event.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Button : public Selectable {
public:
    Event onClick;
    Event onPointerDown;
    Event onPointerUp;

    static void describe(Describe<Button>& d);

    void pointerDown() override;
    void pointerUp() override;
    void click() override;
};

}  // namespace platform
