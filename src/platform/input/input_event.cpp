#include "platform/input/input_event.hpp"

namespace platform {
namespace {

InputEvent make(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

}  // namespace

using T = InputEvent::Type;

InputEvent InputEvent::keyDown(Key k) {
    auto e = make(T::KeyDown);
    e.key = k;
    return e;
}

InputEvent InputEvent::keyUp(Key k) {
    auto e = make(T::KeyUp);
    e.key = k;
    return e;
}

InputEvent InputEvent::typed(std::string utf8) {
    auto e = make(T::Text);
    e.text = std::move(utf8);
    return e;
}

InputEvent InputEvent::pointerMove(Vec2 at) {
    auto e = make(T::PointerMove);
    e.position = at;
    return e;
}

InputEvent InputEvent::pointerDown(Vec2 at, PointerButton b) {
    auto e = make(T::PointerDown);
    e.position = at;
    e.pointerButton = b;
    return e;
}

InputEvent InputEvent::pointerUp(Vec2 at, PointerButton b) {
    auto e = make(T::PointerUp);
    e.position = at;
    e.pointerButton = b;
    return e;
}

InputEvent InputEvent::scroll(float notches) {
    auto e = make(T::Scroll);
    e.value = notches;
    return e;
}

InputEvent InputEvent::touchDown(std::int64_t finger, Vec2 at) {
    auto e = make(T::TouchDown);
    e.id = finger;
    e.position = at;
    return e;
}

InputEvent InputEvent::touchMove(std::int64_t finger, Vec2 at) {
    auto e = make(T::TouchMove);
    e.id = finger;
    e.position = at;
    return e;
}

InputEvent InputEvent::touchUp(std::int64_t finger, Vec2 at) {
    auto e = make(T::TouchUp);
    e.id = finger;
    e.position = at;
    return e;
}

InputEvent InputEvent::controllerAdded(std::int64_t controller, std::string name) {
    auto e = make(T::ControllerAdded);
    e.id = controller;
    e.text = std::move(name);
    return e;
}

InputEvent InputEvent::controllerRemoved(std::int64_t controller) {
    auto e = make(T::ControllerRemoved);
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerButtonDown(ControllerButton b, std::int64_t controller) {
    auto e = make(T::ControllerButtonDown);
    e.controllerButton = b;
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerButtonUp(ControllerButton b, std::int64_t controller) {
    auto e = make(T::ControllerButtonUp);
    e.controllerButton = b;
    e.id = controller;
    return e;
}

InputEvent InputEvent::controllerAxisMove(ControllerAxis a, float value, std::int64_t controller) {
    auto e = make(T::ControllerAxisMove);
    e.controllerAxis = a;
    e.value = value;
    e.id = controller;
    return e;
}

InputEvent InputEvent::windowResized(int width, int height) {
    auto e = make(T::WindowResized);
    e.position = {float(width), float(height)};
    return e;
}

InputEvent InputEvent::focusLost() { return make(T::FocusLost); }

InputEvent InputEvent::quit() { return make(T::Quit); }

}  // namespace platform
