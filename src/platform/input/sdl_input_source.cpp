/*
 * Drains SDL's event queue into the module's own input events, so that SDL's types stay behind
 * this source. Each poll starts the game controller subsystem if that has not been tried yet, then
 * takes events until the queue is empty and appends the translated ones in arrival order. Small
 * lookup functions map SDL's key, button and axis codes, and a code they do not know yields no
 * event. Controllers opened on the way are kept in a map from one poll to the next, until they are
 * unplugged or the source is destroyed.
 */
#include "platform/input/sdl_input_source.hpp"

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/core/log.hpp"
#include "platform/core/screen_size.hpp"

namespace platform {

// Controllers stay open from their "added" event to their "removed" one.
struct SdlInputSource::Controllers {
    // Set once a start has been tried, whether or not it worked.
    bool subsystemStarted = false;
    // Keyed by the joystick instance id, which SDL's removal, button and axis events carry.
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

namespace {

// The three ranges rely on letters, digits and F1 to F12 being consecutive both in SDL's codes and
// in Key: SDLK_c is 2 past SDLK_a, and Key::A plus 2 is Key::C. Inserting a key inside one of
// those runs in Key would shift the ones after it.
std::optional<Key> keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    // The phone's back button arrives as AC_BACK; the game treats it as Escape.
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return std::nullopt;
    }
}

// Extra mouse buttons have no counterpart and give nothing, so the caller drops them.
std::optional<PointerButton> pointerButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

std::optional<ControllerButton> controllerButtonOf(Uint8 button) {
    switch (SDL_GameControllerButton(button)) {
    case SDL_CONTROLLER_BUTTON_A: return ControllerButton::A;
    case SDL_CONTROLLER_BUTTON_B: return ControllerButton::B;
    case SDL_CONTROLLER_BUTTON_X: return ControllerButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return ControllerButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return ControllerButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return ControllerButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return ControllerButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return ControllerButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return ControllerButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return ControllerButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return ControllerButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return ControllerButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ControllerButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ControllerButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ControllerButton::DpadRight;
    default: return std::nullopt;
    }
}

std::optional<ControllerAxis> controllerAxisOf(Uint8 axis) {
    switch (SDL_GameControllerAxis(axis)) {
    case SDL_CONTROLLER_AXIS_LEFTX: return ControllerAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return ControllerAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return ControllerAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return ControllerAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return ControllerAxis::TriggerLeft;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return ControllerAxis::TriggerRight;
    default: return std::nullopt;
    }
}

// SDL reports finger positions as 0..1 of the window.
Vec2 fingerPosition(const SDL_TouchFingerEvent& f) {
    const ScreenSize s = screenSize();
    // On a 1920 by 1080 screen a finger at 0.5, 0.25 lands on pixel 960, 270.
    return {f.x * float(s.width), f.y * float(s.height)};
}

// SDL touch ids and finger ids together name one finger.
std::int64_t fingerKey(const SDL_TouchFingerEvent& f) {
    // The sum is done unsigned because it may wrap for large ids, which would be undefined in
    // signed arithmetic. Touch id 2 with finger id 3 gives 2000009. The result depends on nothing
    // else, so a finger keeps its key from down to up.
    return std::int64_t(std::uint64_t(f.touchId) * 1000003u + std::uint64_t(f.fingerId));
}

}  // namespace

// Makes no SDL call, so the source can be created before SDL is running; poll starts what it
// needs.
SdlInputSource::SdlInputSource() : controllers_(std::make_unique<Controllers>()) {}

// Defined in this file because deleting the controllers needs their complete type.
SdlInputSource::~SdlInputSource() {
    // A renderer that shut SDL down first has closed the controllers with it.
    if (!controllers_->subsystemStarted || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // Handles are closed while the subsystem is still up, before it is shut down below.
    for (auto& [id, controller] : controllers_->open) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Appends to the list without clearing it, so events already waiting there stay ahead of the new
// ones.
void SdlInputSource::poll(std::vector<InputEvent>& out) {
    // Without SDL's video there is no window to take events from, and the list is left as it was.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!controllers_->subsystemStarted) {
        // Connected pads then arrive as "added" events, like ones plugged in later.
        controllers_->subsystemStarted = true;
        // The flag above is set before this attempt, so a failure is logged once and not tried
        // again on each poll. Keyboard, mouse and touch go on working without it.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            logWarning(std::string("Input: game controllers are unavailable: ") + SDL_GetError());
    }

    SDL_Event e;
    // The loop takes the whole queue, with no limit per call. Spreading edges over frames is left
    // to the input module.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: out.push_back(InputEvent::quit()); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                out.push_back(InputEvent::windowResized(e.window.data1, e.window.data2));
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out.push_back(InputEvent::focusLost());
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;  // held keys are states; repeats add no edge
            if (auto k = keyOf(e.key.keysym.sym))
                out.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(*k) : InputEvent::keyUp(*k));
            break;
        // The text is copied into the event's own string, as SDL's buffer is reused by the next
        // event read.
        case SDL_TEXTINPUT: out.push_back(InputEvent::typed(e.text.text)); break;
        // Mouse events that SDL makes up from touches are skipped: touches drive the pointer here.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                out.push_back(InputEvent::pointerMove({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (auto b = pointerButtonOf(e.button.button)) {
                const Vec2 at{float(e.button.x), float(e.button.y)};
                out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(at, *b) : InputEvent::pointerUp(at, *b));
            }
            break;
        case SDL_MOUSEWHEEL:
            // With a flipped ("natural") wheel SDL reports the opposite sign, so negating it keeps
            // positive as away from the user: a flipped -1 becomes +1 notch.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                out.push_back(InputEvent::scroll(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y)));
            break;
        // Likewise touches that SDL makes up from the mouse: the mouse is a touch here already.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            out.push_back(e.type == SDL_FINGERDOWN   ? InputEvent::touchDown(fingerKey(e.tfinger), fingerPosition(e.tfinger))
                          : e.type == SDL_FINGERUP ? InputEvent::touchUp(fingerKey(e.tfinger), fingerPosition(e.tfinger))
                                                   : InputEvent::touchMove(fingerKey(e.tfinger), fingerPosition(e.tfinger)));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an "added" event this field is a device index, not an instance id, so the id has
            // to be asked from the opened controller. One that cannot be opened produces no event.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // The insert fails when the id is already in the map, which keeps a pad announced
                // twice from being reported as two.
                if (controllers_->open.emplace(id, c).second) {
                    const char* name = SDL_GameControllerName(c);
                    // SDL may have no name for a pad, and building a string from null would be
                    // undefined.
                    out.push_back(InputEvent::controllerAdded(id, name ? name : "Controller"));
                } else {
                    SDL_GameControllerClose(c);  // already open: SDL counts opens, so give this one back
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the field is the instance id, so it matches the map's key. A pad that was never
            // opened is ignored, so a removal is passed on only after its "added" event.
            if (auto it = controllers_->open.find(e.cdevice.which); it != controllers_->open.end()) {
                SDL_GameControllerClose(it->second);
                controllers_->open.erase(it);
                out.push_back(InputEvent::controllerRemoved(e.cdevice.which));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = controllerButtonOf(e.cbutton.button))
                out.push_back(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::controllerButtonDown(*b, e.cbutton.which)
                                                                 : InputEvent::controllerButtonUp(*b, e.cbutton.which));
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Scales SDL's 16-bit range so that full travel, 32767, becomes 1 and 16384 about 0.5.
            // No dead zone is applied here, and the sign is passed on as SDL gives it.
            if (auto a = controllerAxisOf(e.caxis.axis))
                out.push_back(InputEvent::controllerAxisMove(*a, float(e.caxis.value) / 32767.0f, e.caxis.which));
            break;
        // Other events are taken off the queue and dropped.
        default: break;
        }
    }
}

}  // namespace platform
