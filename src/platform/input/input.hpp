#pragma once
// The input module: keyboard, pointer, touches, axes and game controllers, as states of the
// current frame. At the start of each frame (step 3) it takes the events that arrived since the
// last one (SDL's when a window is up, and injected ones) and turns them into held states and
// this frame's edges, which stay put for the rest of the frame.
//
//   if (platform::input().keyDown(platform::Key::K)) ...        // went down this frame
//   float look = platform::input().axis("Mouse X");
//   for (const platform::Touch& t : platform::input().touches()) ...
//
// Coordinates are screen pixels with the origin at the top left, y down, like the overlay.
// A frame shows at most one edge per key, button or finger: a press and release that arrive
// together are seen on two frames (the later events wait a frame), so no tap is ever lost.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.hpp"
#include "platform/input/button_states.hpp"
#include "platform/input/controller.hpp"
#include "platform/input/input_event.hpp"
#include "platform/input/key.hpp"
#include "platform/input/touch.hpp"

namespace platform {

class SdlInputSource;

class Input : public Module {
public:
    // Axis units per pixel of pointer motion ("Mouse X"/"Mouse Y") and per wheel notch.
    static constexpr float kPointerAxisScale = 0.1f;
    static constexpr float kScrollAxisScale = 0.1f;
    // Stick travel below this reads 0 on the "Horizontal"/"Vertical" axes.
    static constexpr float kStickDeadZone = 0.2f;

    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void beginFrame() override;

    // Events for the next beginFrame, taken exactly as if SDL had delivered them.
    void inject(InputEvent event);
    void inject(const std::vector<InputEvent>& events);

    // Keyboard.
    [[nodiscard]] bool key(Key k) const { return keys_.held(std::size_t(k)); }
    [[nodiscard]] bool keyDown(Key k) const { return keys_.wentDown(std::size_t(k)); }
    [[nodiscard]] bool keyUp(Key k) const { return keys_.wentUp(std::size_t(k)); }
    // The device's back key went down this frame: Escape, or a controller's B or Back. While
    // the key is captured (a full-screen ad has it) this reads false, and only the captor's
    // capturedBackKeyDown() sees the press. Once a screen has used this frame's press
    // (useBackKey) it reads false for the rest of the frame.
    [[nodiscard]] bool backKeyDown() const { return !backKeyCaptured_ && !backKeyUsed_ && backKeyWentDown(); }
    // A screen that answers the back key itself (one screen back) takes this frame's press, so
    // that what answers it later in the frame (the exit prompt, after every update) leaves it.
    void useBackKey() { backKeyUsed_ = true; }
    void setBackKeyCaptured(bool captured) { backKeyCaptured_ = captured; }
    [[nodiscard]] bool capturedBackKeyDown() const { return backKeyCaptured_ && backKeyWentDown(); }
    // A menu step went down this frame: its arrow key, the d-pad, or a controller's left stick
    // pushed past halfway that way (once per push: the stick goes back before it steps again).
    [[nodiscard]] bool menuMoveDown(MenuMove move) const;
    // UTF-8 text typed this frame (Backspace and Enter come as keys).
    [[nodiscard]] const std::string& text() const { return text_; }

    // Pointer: the mouse; on a touch screen a finger that lands while the pointer is free works
    // it (position and left button) until lifted.
    [[nodiscard]] Vec2 pointerPosition() const { return pointer_; }
    [[nodiscard]] bool pointerButton(PointerButton b) const { return buttons_.held(std::size_t(b)); }
    [[nodiscard]] bool pointerButtonDown(PointerButton b) const { return buttons_.wentDown(std::size_t(b)); }
    [[nodiscard]] bool pointerButtonUp(PointerButton b) const { return buttons_.wentUp(std::size_t(b)); }

    // Named axes: "Mouse X" (right positive), "Mouse Y" (up positive), "Mouse ScrollWheel"
    // (this frame's motion, see the scales above), "Horizontal", "Vertical" (-1..1 from the
    // arrows, WASD and the first controller's left stick). An unknown name reads 0 and is logged.
    [[nodiscard]] float axis(std::string_view name) const;

    // Touches in the order they began; on desktop the mouse is one while its left button is held.
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    [[nodiscard]] int touchCount() const { return int(touches_.size()); }
    [[nodiscard]] const Touch* touch(int fingerId) const;
    // The UI calls one of these for a press that landed on a widget, in the frame it began:
    // the press then never becomes a swipe (or any other gesture).
    void claimTouch(int fingerId);
    // Claims the press the pointer is following (the mouse's or the first finger's), if any.
    void claimPointer();

    // Game controllers, in the order they were plugged in. Slot 0 is the first one.
    [[nodiscard]] int controllerCount() const { return int(controllers_.size()); }
    [[nodiscard]] const Controller* controller(int slot) const;
    [[nodiscard]] bool controllerButton(ControllerButton b, int slot = 0) const;
    [[nodiscard]] bool controllerButtonDown(ControllerButton b, int slot = 0) const;
    [[nodiscard]] bool controllerButtonUp(ControllerButton b, int slot = 0) const;
    [[nodiscard]] float controllerAxis(ControllerAxis a, int slot = 0) const;

private:
    void startFrame();
    [[nodiscard]] bool backKeyWentDown() const;
    void updateStickWays();
    // False when the event must wait for the next frame (see the header comment).
    bool apply(const InputEvent& e);
    bool applyPointerButton(const InputEvent& e, bool down);
    bool applyTouchDown(const InputEvent& e);
    bool applyTouchUp(const InputEvent& e);
    bool applyFocusLost();
    void movePointer(Vec2 to);
    int beginTouch(Vec2 at, bool fromMouse);
    void moveTouch(Touch& t, Vec2 to);
    [[nodiscard]] Touch* findTouch(int fingerId);
    [[nodiscard]] Touch* activeMouseTouch();
    [[nodiscard]] Touch* deviceTouch(std::int64_t deviceFinger);
    Controller& controllerById(std::int64_t id);

    Engine& engine_;
    std::unique_ptr<SdlInputSource> sdl_;
    std::vector<InputEvent> pending_;

    ButtonStates<kKeyCount> keys_;
    ButtonStates<kPointerButtonCount> buttons_;
    std::string text_;
    Vec2 pointer_{0, 0};
    Vec2 pointerDelta_{0, 0};
    float scroll_ = 0;

    std::vector<Touch> touches_;
    std::map<std::int64_t, int> deviceFingers_;  // touch-screen finger id -> fingerId
    int mouseFinger_ = -1;                       // the mouse's touch, or -1
    int pointerFinger_ = -1;                     // the finger the pointer follows, or -1

    std::vector<Controller> controllers_;
    mutable std::set<std::string, std::less<>> unknownAxesLogged_;
    bool backKeyCaptured_ = false;
    bool backKeyUsed_ = false;  // this frame's press has been answered
};

// The running engine's input module.
[[nodiscard]] Input& input();

}  // namespace platform
