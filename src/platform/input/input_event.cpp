/*
 * Makes the raw input events, one function per kind. Each starts from an event with only its type
 * set and fills in just the fields that kind uses, so the others keep their header defaults. A
 * reader therefore has to look at the type first: an untouched field still holds a valid-looking
 * value, such as button Left or id 0. Nothing is checked or converted here, apart from the window
 * size turned into floats.
 */
#include "platform/input/input_event.hpp"

namespace platform {
using T = InputEvent::Type;

InputEvent InputEvent::keyDown(Key k) {
    InputEvent e(T::KeyDown);
    e.key = k;
    return e;
}

InputEvent InputEvent::keyUp(Key k) {
    InputEvent e(T::KeyUp);
    e.key = k;
    return e;
}

// The string is taken by value and moved into the event, so a temporary costs no second copy.
InputEvent InputEvent::typed(std::string utf8) {
    InputEvent e(T::Text);
    e.text = std::move(utf8);
    return e;
}

InputEvent InputEvent::pointerMove(Vec2 at) {
    InputEvent e(T::PointerMove);
    e.position = at;
    return e;
}

InputEvent InputEvent::pointerDown(Vec2 at, PointerButton b) {
    InputEvent e(T::PointerDown);
    e.position = at;
    e.pointerButton = b;
    return e;
}

InputEvent InputEvent::pointerUp(Vec2 at, PointerButton b) {
    InputEvent e(T::PointerUp);
    e.position = at;
    e.pointerButton = b;
    return e;
}

InputEvent InputEvent::scroll(float notches) {
    InputEvent e(T::Scroll);
    e.value = notches;
    return e;
}

// The finger id links this press to its later moves and lift, so all three must carry the same
// one.
InputEvent InputEvent::touchDown(std::int64_t finger, Vec2 at) {
    InputEvent e(T::TouchDown);
    e.id = finger;
    e.position = at;
    return e;
}

InputEvent InputEvent::touchMove(std::int64_t finger, Vec2 at) {
    InputEvent e(T::TouchMove);
    e.id = finger;
    e.position = at;
    return e;
}

InputEvent InputEvent::touchUp(std::int64_t finger, Vec2 at) {
    InputEvent e(T::TouchUp);
    e.id = finger;
    e.position = at;
    return e;
}

// Later button, axis and removal events name the pad by this same id, which shares its field with
// finger ids.
InputEvent InputEvent::controllerAdded(std::int64_t controller, std::string name) {
    InputEvent e(T::ControllerAdded);
    e.id = controller;
    e.text = std::move(name);
    return e;
}

InputEvent InputEvent::controllerRemoved(std::int64_t controller) {
    InputEvent e(T::ControllerRemoved);
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerButtonDown(ControllerButton b, std::int64_t controller) {
    InputEvent e(T::ControllerButtonDown);
    e.controllerButton = b;
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerButtonUp(ControllerButton b, std::int64_t controller) {
    InputEvent e(T::ControllerButtonUp);
    e.controllerButton = b;
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerAxisMove(ControllerAxis a, float value, std::int64_t controller) {
    InputEvent e(T::ControllerAxisMove);
    e.controllerAxis = a;
    e.value = value;
    e.id = controller;
    return e;
}

InputEvent InputEvent::windowResized(int width, int height) {
    InputEvent e(T::WindowResized);
    // The size travels in the position field, width as x and height as y: 1280 by 720 becomes
    // {1280, 720}.
    e.position = {float(width), float(height)};
    return e;
}

InputEvent InputEvent::focusLost() { return InputEvent(T::FocusLost); }

InputEvent InputEvent::quit() { return InputEvent(T::Quit); }

}  // namespace platform
