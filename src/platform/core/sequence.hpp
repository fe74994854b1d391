#pragma once
// Delayed sequences: C++20 coroutines that run in steps separated by waits.
//
//   platform::Sequence Foo::Blink() {
//       co_await platform::wait(0.5f);          // game time
//       co_await platform::waitRealtime(1.0f);  // real time, runs at time scale 0
//       co_await Other();                       // runs another sequence to its end
//   }
//   startSequence(Blink());
//
// A sequence belongs to the component that started it and dies with it (see Component).
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's standard library keeps the coroutine types in std::experimental; its
// compiler finds them from std as well.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <string>
#include <utility>

namespace platform {

class Component;
class SequenceScheduler;

enum class WaitKind { None, GameTime, RealTime, NextFrame, NextFixedStep };

// The shared state of one started sequence and the sequences it awaits.
struct SequenceTask {
    Component* owner = nullptr;
    std::string name;                     // the registered name, when started by name
    std::coroutine_handle<> root;         // owned: destroying it ends the whole chain
    std::coroutine_handle<> current;      // the innermost coroutine, resumed after a wait
    WaitKind wait = WaitKind::None;
    double until = 0;                     // GameTime / RealTime target
    long long frame = 0;                  // frame in which the wait began
    bool running = false;                 // inside resume(): stopping must wait for suspension
    bool stopped = false;
    bool done = false;
};

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    if (p.task) p.task->current = p.continuation;
                    return p.continuation;
                }
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    [[nodiscard]] bool valid() const { return bool(handle_); }

    // co_await inside another sequence: the inner one runs now, in the same task.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        if (SequenceTask* t = parent.promise().task) t->current = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class SequenceScheduler;
    explicit Sequence(Handle h) : handle_(h) {}
    // Gives the coroutine up to the scheduler, which then owns it.
    Handle release() { return std::exchange(handle_, {}); }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A wait on one of the clocks; await it inside a Sequence.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Game time: stands still at time scale 0. wait(0) resumes in the next frame.
[[nodiscard]] inline WaitAwaiter wait(float seconds) { return {WaitKind::GameTime, seconds}; }
// Real time: runs while the game is frozen.
[[nodiscard]] inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::RealTime, seconds}; }
[[nodiscard]] inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }
[[nodiscard]] inline WaitAwaiter nextFixedStep() { return {WaitKind::NextFixedStep, 0}; }

}  // namespace platform
