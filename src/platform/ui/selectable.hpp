#pragma once
// A widget the player can press and reach with keyboard or gamepad focus. Its look follows its
// state and applies to its whole subtree: dimmed when not interactable, darker and a little
// smaller while pressed, a little larger with a ring while it has the focus.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

class Selectable : public Component {
public:
    // Which arrows move the focus off it. Vertical: left and right leave the focus where it is,
    // for a screen that steps through something else with them (the showroom's cars).
    enum class Navigation { Both, Vertical };

    bool interactable = true;
    bool navigable = true;  // arrow keys and the d-pad can reach it (driving controls say no)
    Navigation navigation = Navigation::Both;
    bool defaultFocus = false;  // its screen's default: keys and pads start here, Enter/A presses it
    bool backKey = false;       // a dialog's way out: the back key (Escape, a pad's B) presses it while reachable
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.55f};

    static void describe(Describe<Selectable>& d);

    // Interactable and not switched off by a CanvasGroup above it.
    [[nodiscard]] bool isInteractable() const;
    [[nodiscard]] bool isPressed() const { return pressCount_ > 0; }

    // The current look: a colour multiplied into the subtree and a scale about the pivot.
    [[nodiscard]] Color tint() const;
    [[nodiscard]] float lookScale() const;

    // Pointer notifications from the UI system.
    virtual void pointerDown() { ++pressCount_; }
    virtual void pointerUp() {
        if (pressCount_ > 0) --pressCount_;
    }
    // A press released over the widget, or Enter/A while it has the focus.
    virtual void click() {}
    // Keyboard/gamepad focus moved onto or off the widget.
    virtual void focusChanged(bool focused) { focused_ = focused; }

    void onDisable() override;

private:
    int pressCount_ = 0;  // pointers holding it down (two fingers may)
    bool focused_ = false;
};

}  // namespace platform
