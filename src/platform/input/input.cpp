/*
 * Gathers injected and polled events in one queue and turns them, once per frame, into the key,
 * pointer, touch and controller state that the const queries read. beginFrame first drops the last
 * frame's edges, then applies events in order until a handler returns false; that event and those
 * behind it wait for the next frame. This way a quick press and release still shows as two
 * separate frames. Mouse and touch feed each other: a left press also creates a touch, and a
 * finger landing while the pointer is free also works the left button.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/screen_size.hpp"
#include "platform/input/sdl_input_source.hpp"

namespace platform {

SKYRAMP_MODULE(Input)

namespace {

constexpr std::size_t idx(Key k) { return std::size_t(k); }
constexpr std::size_t idx(PointerButton b) { return std::size_t(b); }
constexpr std::size_t idx(ControllerButton b) { return std::size_t(b); }

// Keys give -1, 0 or 1; a stick past its dead zone wins when it is pushed further.
float combineAxis(float keys, float stick) {
    // Inside the dead zone the stick counts as 0. Otherwise the larger magnitude wins and a tie
    // goes to the keys: keys 0 with stick 0.6 gives 0.6, keys 1 with stick -0.6 gives 1.
    if (std::abs(stick) < Input::kStickDeadZone) stick = 0;
    return std::clamp(std::abs(stick) > std::abs(keys) ? stick : keys, -1.0f, 1.0f);
}

}  // namespace

Input& input() { return *engine().module<Input>(); }

Input::Input(Engine& engine) : engine_(engine), sdl_(std::make_unique<SdlInputSource>()) {}

Input::~Input() = default;

// Only queues the event; nothing changes for readers until beginFrame applies it.
void Input::inject(InputEvent event) { pending_.push_back(std::move(event)); }

void Input::inject(const std::vector<InputEvent>& events) { pending_.insert(pending_.end(), events.begin(), events.end()); }

void Input::beginFrame() {
    // Must come before the events are applied, or it would wipe the edges they set.
    startFrame();
    sdl_->poll(pending_);
    // Stopping at the first refused event keeps the order intact. Down, up, down of one key in a
    // single batch takes three frames: each later event meets the opposite edge and waits for the
    // next startFrame.
    std::size_t applied = 0;
    while (applied < pending_.size() && apply(pending_[applied])) ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(applied));
    // Runs after the events so that it compares the stick's final position this frame with the
    // last frame's.
    updateStickWays();
}

// A diagonal push can set two ways at once, and a reading of exactly 0.5 sets none.
void Input::updateStickWays() {
    constexpr float kHalfway = 0.5f;
    for (Controller& c : controllers_) {
        const float x = c.axis(ControllerAxis::LeftX), y = c.axis(ControllerAxis::LeftY);
        unsigned ways = 0;
        if (y < -kHalfway) ways |= 1u << unsigned(MenuMove::Up);
        if (y > kHalfway) ways |= 1u << unsigned(MenuMove::Down);
        if (x < -kHalfway) ways |= 1u << unsigned(MenuMove::Left);
        if (x > kHalfway) ways |= 1u << unsigned(MenuMove::Right);
        // Keeps only the ways that are new. With up (1) already held and right (8) added, ways is
        // 9 and the result is 8.
        c.stickWaysDown = ways & ~c.stickWays;
        c.stickWays = ways;
    }
}

// Last frame's edges are over: lifted fingers go, the rest hold still until they move.
void Input::startFrame() {
    keys_.clearEdges();
    buttons_.clearEdges();
    for (Controller& c : controllers_) c.buttons.clearEdges();
    text_.clear();
    backKeyUsed_ = false;
    pointerDelta_ = {0, 0};
    scroll_ = 0;

    // An ended touch stays listed for the rest of its frame so that readers can see it end, and
    // goes here.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    // Has to follow the erase above. Finger numbers are reused, so an entry left behind could
    // later point at somebody else's touch.
    std::erase_if(deviceFingers_, [this](const auto& entry) { return !findTouch(entry.second); });
    if (!findTouch(mouseFinger_)) mouseFinger_ = -1;
    if (!findTouch(pointerFinger_)) pointerFinger_ = -1;
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

// Returns true when the event is dealt with, including when it is ignored, and false when it must
// be offered again next frame.
bool Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown: return keys_.press(idx(e.key));
    case T::KeyUp: return keys_.release(idx(e.key));
    case T::Text: text_ += e.text; return true;
    case T::PointerMove:
        movePointer(e.position);
        if (Touch* t = activeMouseTouch()) moveTouch(*t, e.position);
        return true;
    case T::PointerDown: return applyPointerButton(e, true);
    case T::PointerUp: return applyPointerButton(e, false);
    case T::Scroll: scroll_ += e.value; return true;
    case T::TouchDown: return applyTouchDown(e);
    case T::TouchMove:
        // A finger that is unknown or has already ended this frame moves nothing.
        if (Touch* t = deviceTouch(e.id); t && t->phase != TouchPhase::Ended) {
            moveTouch(*t, e.position);
            // Only the finger working the pointer drags it along; the others move just their own
            // touch.
            if (t->fingerId == pointerFinger_) movePointer(e.position);
        }
        return true;
    case T::TouchUp: return applyTouchUp(e);
    case T::ControllerAdded:
        // Finds or creates the entry, so a second announcement of the same id only renames it.
        controllerById(e.id).name = e.text;
        return true;
    case T::ControllerRemoved:
        // Controllers behind the removed one move down a slot, so a slot number is not a lasting
        // identity; the id is.
        std::erase_if(controllers_, [&](const Controller& c) { return c.id == e.id; });
        return true;
    case T::ControllerButtonDown: return controllerById(e.id).buttons.press(idx(e.controllerButton));
    case T::ControllerButtonUp: return controllerById(e.id).buttons.release(idx(e.controllerButton));
    case T::ControllerAxisMove:
        // Count is not a valid index into axes, so such an event is dropped.
        if (e.controllerAxis < ControllerAxis::Count)
            controllerById(e.id).axes[std::size_t(e.controllerAxis)] = std::clamp(e.value, -1.0f, 1.0f);
        return true;
    case T::WindowResized: setScreenSize({int(e.position.x), int(e.position.y)}); return true;
    case T::FocusLost: return applyFocusLost();
    case T::Quit: engine_.quit(); return true;
    }
    return true;
}

bool Input::applyPointerButton(const InputEvent& e, bool down) {
    const std::size_t b = idx(e.pointerButton);
    // Tested before anything is changed, because a refused event is applied again from the start
    // next frame.
    if (down ? buttons_.wentUp(b) : buttons_.wentDown(b)) return false;
    // A press or release carries where it happened; that is a jump, not motion on the axes.
    pointer_ = e.position;
    if (down) {
        buttons_.press(b);
        if (e.pointerButton == PointerButton::Left && !activeMouseTouch())
            mouseFinger_ = beginTouch(e.position, true);
    } else {
        buttons_.release(b);
        if (Touch* t = activeMouseTouch(); t && e.pointerButton == PointerButton::Left) {
            moveTouch(*t, e.position);
            // mouseFinger_ keeps its number until startFrame removes the touch; activeMouseTouch
            // already treats an ended one as absent.
            t->phase = TouchPhase::Ended;
        }
    }
    return true;
}

bool Input::applyTouchDown(const InputEvent& e) {
    // If the same device finger ended earlier in this frame, its old touch is still listed, so the
    // new down waits until startFrame has cleared it.
    if (Touch* t = deviceTouch(e.id)) return t->phase != TouchPhase::Ended;  // repeated down: ignored
    // A finger that lands while the pointer is free works the pointer's left button until lifted.
    const bool leadsPointer = pointerFinger_ < 0 && !buttons_.held(idx(PointerButton::Left));
    // The press further down would be refused after an up edge, and its result is not looked at
    // there, so the whole event waits instead.
    if (leadsPointer && buttons_.wentUp(idx(PointerButton::Left))) return false;
    const int finger = beginTouch(e.position, false);
    deviceFingers_[e.id] = finger;
    if (leadsPointer) {
        pointerFinger_ = finger;
        pointer_ = e.position;
        buttons_.press(idx(PointerButton::Left));
    }
    return true;
}

bool Input::applyTouchUp(const InputEvent& e) {
    Touch* t = deviceTouch(e.id);
    if (!t || t->phase == TouchPhase::Ended) return true;
    // A tap that lands and lifts in one batch is held back here, so Began is visible for a frame
    // before Ended replaces it.
    if (t->phase == TouchPhase::Began) return false;
    moveTouch(*t, e.position);
    t->phase = TouchPhase::Ended;
    if (t->fingerId == pointerFinger_) {
        movePointer(e.position);
        buttons_.release(idx(PointerButton::Left));
        // The pointer is free at once, but the up edge just set makes the next leading finger wait
        // for the following frame.
        pointerFinger_ = -1;
    }
    return true;
}

// Keys, buttons and fingers held when the window lost focus would never see their release.
bool Input::applyFocusLost() {
    // releaseAll does not refuse as release does, so running it now could give a button both edges
    // in one frame. The event waits for a frame without new presses.
    const bool pressedThisFrame =
        keys_.anyWentDown() || buttons_.anyWentDown() ||
        std::any_of(controllers_.begin(), controllers_.end(), [](const Controller& c) { return c.buttons.anyWentDown(); }) ||
        std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
    if (pressedThisFrame) return false;
    keys_.releaseAll();
    buttons_.releaseAll();
    for (Controller& c : controllers_) c.buttons.releaseAll();
    for (Touch& t : touches_) t.phase = TouchPhase::Ended;
    pointerFinger_ = -1;
    return true;
}

void Input::movePointer(Vec2 to) {
    // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
    pointerDelta_ += to - pointer_;
    pointer_ = to;
}

int Input::beginTouch(Vec2 at, bool fromMouse) {
    Touch t;
    // Takes the lowest free number: with 0 and 2 in use the new touch gets 1. Touches that ended
    // this frame still occupy theirs.
    t.fingerId = 0;
    while (findTouch(t.fingerId)) ++t.fingerId;
    t.phase = TouchPhase::Began;
    t.position = t.startPosition = at;
    t.startTime = engine_.time().realtimeSinceStartup;
    t.fromMouse = fromMouse;
    touches_.push_back(t);
    return t.fingerId;
}

void Input::moveTouch(Touch& t, Vec2 to) {
    const Vec2 step = to - t.position;
    if (step == Vec2(0, 0)) return;
    t.deltaPosition += step;
    t.position = to;
    // A touch that began this frame stays Began even when it moves, so its start is not hidden.
    // Callers that end a touch set Ended after this call.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

// Also finds touches that ended this frame. Numbers start at 0, so the -1 used for "no finger"
// gives null.
const Touch* Input::touch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* Input::findTouch(int fingerId) { return const_cast<Touch*>(std::as_const(*this).touch(fingerId)); }

Touch* Input::activeMouseTouch() {
    Touch* t = findTouch(mouseFinger_);
    return t && t->phase != TouchPhase::Ended ? t : nullptr;
}

// Translates the device's own finger id to our small number, then looks that touch up; null if
// either step finds nothing.
Touch* Input::deviceTouch(std::int64_t deviceFinger) {
    auto it = deviceFingers_.find(deviceFinger);
    return it == deviceFingers_.end() ? nullptr : findTouch(it->second);
}

void Input::claimTouch(int fingerId) {
    if (Touch* t = findTouch(fingerId)) t->claimedByUi = true;
}

// The mouse's touch goes first, then the finger working the pointer. With neither, claimTouch gets
// -1 and does nothing.
void Input::claimPointer() {
    if (Touch* t = activeMouseTouch()) t->claimedByUi = true;
    else claimTouch(pointerFinger_);
}

bool Input::backKeyWentDown() const {
    if (keyDown(Key::Escape)) return true;
    // Any connected controller counts here, not just one slot.
    return std::any_of(controllers_.begin(), controllers_.end(), [](const Controller& c) {
        return c.buttons.wentDown(idx(ControllerButton::B)) || c.buttons.wentDown(idx(ControllerButton::Back));
    });
}

bool Input::menuMoveDown(MenuMove move) const {
    // Both tables are indexed by MenuMove, so they must keep its order: Up, Down, Left, Right.
    static constexpr Key kKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    static constexpr ControllerButton kPad[] = {ControllerButton::DpadUp, ControllerButton::DpadDown,
                                                ControllerButton::DpadLeft, ControllerButton::DpadRight};
    const auto way = std::size_t(move);
    if (keyDown(kKeys[way])) return true;
    return std::any_of(controllers_.begin(), controllers_.end(), [&](const Controller& c) {
        return c.buttons.wentDown(idx(kPad[way])) || (c.stickWaysDown & (1u << way)) != 0;
    });
}

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta_.x * kPointerAxisScale;
    if (name == "Mouse Y") return -pointerDelta_.y * kPointerAxisScale;
    if (name == "Mouse ScrollWheel") return scroll_ * kScrollAxisScale;
    if (name == "Horizontal") {
        // Opposite keys cancel to 0, which lets a stick outside its dead zone decide.
        const float keys = float(key(Key::Right) || key(Key::D)) - float(key(Key::Left) || key(Key::A));
        return combineAxis(keys, controllerAxis(ControllerAxis::LeftX));
    }
    if (name == "Vertical") {
        const float keys = float(key(Key::Up) || key(Key::W)) - float(key(Key::Down) || key(Key::S));
        // The stick reports down as positive, while the up keys give +1, so its sign is flipped to
        // match.
        return combineAxis(keys, -controllerAxis(ControllerAxis::LeftY));
    }
    // emplace reports whether the name is new, so each unknown name is logged once however often
    // it is read.
    if (unknownAxesLogged_.emplace(name).second) logWarning("Input: there is no axis named '" + std::string(name) + "'");
    return 0;
}

Controller& Input::controllerById(std::int64_t id) {
    for (Controller& c : controllers_)
        if (c.id == id) return c;
    // Events from a controller we were not told about (an injected list) plug it in.
    Controller& c = controllers_.emplace_back();
    c.id = id;
    c.name = "Controller";
    return c;
}

// A slot is a position in the list; a negative one or one past the end gives null, which the
// queries below read as not pressed or 0.
const Controller* Input::controller(int slot) const {
    return slot >= 0 && slot < int(controllers_.size()) ? &controllers_[std::size_t(slot)] : nullptr;
}

bool Input::controllerButton(ControllerButton b, int slot) const {
    const Controller* c = controller(slot);
    return c && c->buttons.held(idx(b));
}

bool Input::controllerButtonDown(ControllerButton b, int slot) const {
    const Controller* c = controller(slot);
    return c && c->buttons.wentDown(idx(b));
}

bool Input::controllerButtonUp(ControllerButton b, int slot) const {
    const Controller* c = controller(slot);
    return c && c->buttons.wentUp(idx(b));
}

float Input::controllerAxis(ControllerAxis a, int slot) const {
    const Controller* c = controller(slot);
    return c && a < ControllerAxis::Count ? c->axis(a) : 0.0f;
}

}  // namespace platform
