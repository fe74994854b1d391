#pragma once
// One raw input event. SDL's events are turned into these, and tests and input scripts inject
// the same list (Input::inject), so both take exactly the same path into the frame's states.
#include <cstdint>
#include <string>

#include "platform/core/math.hpp"
#include "platform/input/controller.hpp"
#include "platform/input/key.hpp"

namespace platform {

enum class PointerButton : std::uint8_t { Left, Right, Middle, Count };
inline constexpr std::size_t kPointerButtonCount = std::size_t(PointerButton::Count);

struct InputEvent {
    enum class Type {
        KeyDown, KeyUp,
        Text,                                     // typed UTF-8 text
        PointerMove, PointerDown, PointerUp,      // the mouse (screen pixels)
        Scroll,                                   // wheel notches, positive away from the user
        TouchDown, TouchMove, TouchUp,            // a finger on a touch screen (screen pixels)
        ControllerAdded, ControllerRemoved,
        ControllerButtonDown, ControllerButtonUp,
        ControllerAxisMove,
        WindowResized,                            // new window size in `position` (pixels)
        FocusLost,                                // everything held is let go
        Quit,                                     // the window was closed
    };

    Type type;
    Key key = Key::Unknown;
    PointerButton pointerButton = PointerButton::Left;
    ControllerButton controllerButton = ControllerButton::A;
    ControllerAxis controllerAxis = ControllerAxis::LeftX;
    std::int64_t id = 0;      // finger or controller id
    Vec2 position{0, 0};
    float value = 0;          // scroll notches, axis value
    std::string text;         // typed text; controller name

    static InputEvent keyDown(Key k);
    static InputEvent keyUp(Key k);
    static InputEvent typed(std::string utf8);
    static InputEvent pointerMove(Vec2 at);
    static InputEvent pointerDown(Vec2 at, PointerButton b = PointerButton::Left);
    static InputEvent pointerUp(Vec2 at, PointerButton b = PointerButton::Left);
    static InputEvent scroll(float notches);
    static InputEvent touchDown(std::int64_t finger, Vec2 at);
    static InputEvent touchMove(std::int64_t finger, Vec2 at);
    static InputEvent touchUp(std::int64_t finger, Vec2 at);
    static InputEvent controllerAdded(std::int64_t controller, std::string name = "Controller");
    static InputEvent controllerRemoved(std::int64_t controller);
    static InputEvent controllerButtonDown(ControllerButton b, std::int64_t controller = 0);
    static InputEvent controllerButtonUp(ControllerButton b, std::int64_t controller = 0);
    static InputEvent controllerAxisMove(ControllerAxis a, float value, std::int64_t controller = 0);
    static InputEvent windowResized(int width, int height);
    static InputEvent focusLost();
    static InputEvent quit();

private:
    // Events are made by the functions above, so none is ever of an unintended type.
    explicit InputEvent(Type t) : type(t) {}
};

}  // namespace platform
