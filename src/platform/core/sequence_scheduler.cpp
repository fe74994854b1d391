/*
 * Runs coroutines in steps and fires delayed calls by name, both timed by the shared Time. start
 * takes over a coroutine and resumes it up to its first wait; the awaiter records that wait
 * through beginWait, and the frame and fixed-step passes resume the tasks whose wait is over.
 * Finished tasks are only marked, and sweep erases them after a pass, so indexes stay valid while
 * game code runs. Owners hold raw pointers to their tasks and a count of pending calls, which must
 * be kept in step with the lists here.
 */
#include "platform/core/sequence_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/type_registry.hpp"

namespace platform {

void Sequence::promise_type::unhandled_exception() {
    // Game code reports failures through the log, never by throwing; an escaped exception is a
    // bug worth a loud line, but it must not take the frame down with it.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        logError(std::string("a sequence threw: ") + e.what());
    } catch (...) {
        logError("a sequence threw an unknown exception");
    }
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    if (SequenceTask* task = h.promise().task) {
        // With nested sequences this is the innermost one, so the next resume enters it and not
        // the root.
        task->current = h;
        engine().scheduler().beginWait(*task, kind, seconds);
    }
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
}

bool SequenceScheduler::start(Component& owner, Sequence sequence, std::string name) {
    if (!sequence.valid()) return false;
    if (!owner.gameObject().activeInHierarchy() || owner.destroying()) {
        debugLog("sequence '" + (name.empty() ? std::string("(unnamed)") : name) + "' not started: object '" +
                 owner.gameObject().name() + "' is inactive");
        return false;
    }
    auto task = std::make_unique<SequenceTask>();
    SequenceTask& t = *task;
    t.owner = &owner;
    t.name = std::move(name);
    // release() empties the Sequence, so its destructor leaves alone the coroutine that the task
    // now owns.
    auto handle = sequence.release();
    handle.promise().task = &t;
    t.root = handle;
    t.current = handle;
    // Both lists must hold the task before resume, because the body may stop its owner's sequences
    // or start others before its first wait.
    owner.sequences_.push_back(&t);
    tasks_.push_back(std::move(task));
    resume(t);  // runs synchronously up to its first wait
    return true;
}

void SequenceScheduler::beginWait(SequenceTask& task, WaitKind kind, double seconds) {
    task.wait = kind;
    task.frame = time_.frameCount;
    // At time 10 a wait of 0.5 gives a target of 10.5.
    if (kind == WaitKind::GameTime) task.until = double(time_.time) + seconds;
    if (kind == WaitKind::RealTime) task.until = time_.realtimeSinceStartup + seconds;
}

void SequenceScheduler::resume(SequenceTask& t) {
    t.wait = WaitKind::None;
    // A coroutine must not be destroyed while it runs. A stop from inside it therefore only sets
    // stopped, and the finish follows below once it has suspended.
    t.running = true;
    t.current.resume();
    t.running = false;
    if (t.done || t.stopped) finish(t);
}

void SequenceScheduler::finish(SequenceTask& t) {
    if (t.root) {
        // Cleared before the destroy: a local's destructor may stop the same owner and come back
        // here, and must not destroy the coroutine twice.
        auto root = std::exchange(t.root, {});
        root.destroy();
    }
    if (t.owner) {
        auto& list = t.owner->sequences_;
        list.erase(std::remove(list.begin(), list.end(), &t), list.end());
        t.owner = nullptr;
    }
    t.done = true;
    sweepNeeded_ = true;
}

void SequenceScheduler::stop(Component& owner, std::string_view name) {
    const auto mine = owner.sequences_;  // finish() edits the owner's list
    for (SequenceTask* t : mine) {
        if (t->name != name) continue;
        t->stopped = true;
        if (!t->running) finish(*t);
    }
}

void SequenceScheduler::stopAll(Component& owner) {
    const auto mine = owner.sequences_;
    for (SequenceTask* t : mine) {
        t->stopped = true;
        if (!t->running) finish(*t);
    }
}

void SequenceScheduler::resumeFrameWaits() {
    // Sequences started during this pass began their wait in this frame and are not due yet.
    const size_t count = tasks_.size();
    // Walks by index, since a resumed sequence may start others and make tasks_ reallocate; the
    // task itself stays put behind its unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        SequenceTask& t = *tasks_[i];
        if (t.done || t.stopped || t.running) continue;
        bool due = false;
        switch (t.wait) {
            // The frame test holds wait(0) over to the next frame, as its target is already
            // reached when it begins. The small tolerance absorbs float rounding in the clock: a
            // reading of 10.49999905 meets a target of 10.5.
            case WaitKind::GameTime: due = t.frame < time_.frameCount && double(time_.time) >= t.until - 1e-6; break;
            case WaitKind::RealTime: due = t.frame < time_.frameCount && time_.realtimeSinceStartup >= t.until - 1e-9; break;
            case WaitKind::NextFrame: due = t.frame < time_.frameCount; break;
            // Fixed-step waits are left to resumeFixedStepWaits.
            default: break;
        }
        if (due) resume(t);
    }
    sweep();
}

void SequenceScheduler::resumeFixedStepWaits() {
    // Each task is visited once, so one that awaits the next fixed step again stays suspended
    // until the following pass.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        SequenceTask& t = *tasks_[i];
        if (!t.done && !t.stopped && !t.running && t.wait == WaitKind::NextFixedStep) resume(t);
    }
    sweep();
}

void SequenceScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    // A task still inside resume() is kept, because resume writes to it after the coroutine
    // returns.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->done && !t->running; }),
                 tasks_.end());
}

size_t SequenceScheduler::runningCount() const {
    return size_t(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

void SequenceScheduler::invoke(Component& owner, std::string name, float delay, float repeatRate) {
    // A negative delay counts as 0.
    calls_.push_back({&owner, std::move(name), double(time_.time) + std::max(0.0f, delay), repeatRate});
    ++owner.pendingCalls_;
}

void SequenceScheduler::cancelInvoke(Component& owner, std::string_view name) {
    if (owner.pendingCalls_ == 0) return;
    for (auto& c : calls_)
        if (c.owner == &owner && !c.cancelled && (name.empty() || c.name == name)) {
            // Marked and not erased, since fireDueCalls may be walking the list; it erases the
            // marked ones at its end.
            c.cancelled = true;
            --owner.pendingCalls_;
        }
}

bool SequenceScheduler::isInvoking(const Component& owner, std::string_view name) const {
    if (owner.pendingCalls_ == 0) return false;
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return c.owner == &owner && !c.cancelled && (name.empty() || c.name == name);
    });
}

void SequenceScheduler::fireDueCalls() {
    // Calls added while this pass runs wait for the next one.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || double(time_.time) < calls_[i].due - 1e-6) continue;
        // Copy out: the call may add calls (and reallocate the list).
        DelayedCall call = calls_[i];
        // The next time counts from the old due time, not from now, so the rhythm does not drift:
        // due at 2.0 with a rate of 0.5 and fired at 2.1, it is next due at 2.5. One pass fires it
        // at most once, however late it is.
        if (call.repeatRate > 0) calls_[i].due += call.repeatRate;
        else {
            // Closed before it runs, so the function can invoke itself again under the same name
            // and have that counted as a new call.
            calls_[i].cancelled = true;
            --call.owner->pendingCalls_;
        }
        const TypeInfo* type = call.owner->typeInfo();
        const auto* fn = type ? type->findCall(call.name) : nullptr;
        if (!fn) {
            debugLog("delayed call '" + call.name + "' is not registered on '" + call.owner->gameObject().name() + "'");
            continue;
        }
        (*fn)(*call.owner);
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace platform
