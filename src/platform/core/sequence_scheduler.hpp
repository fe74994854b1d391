#pragma once
// Keeps the running sequences and pending delayed calls, and resumes or fires them at their
// places in the frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/sequence.hpp"

namespace platform {

class Component;
struct Time;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();

    bool start(Component& owner, Sequence sequence, std::string name);
    void stop(Component& owner, std::string_view name);
    // Every sequence of the owner (its object went inactive or it is being destroyed).
    void stopAll(Component& owner);
    // Called by a WaitAwaiter as its coroutine suspends.
    void beginWait(SequenceTask& task, WaitKind kind, double seconds);

    // Frame step 7: game-time, real-time and next-frame waits that are over.
    void resumeFrameWaits();
    // After each fixed step: nextFixedStep waits.
    void resumeFixedStepWaits();

    void invoke(Component& owner, std::string name, float delay, float repeatRate);
    void cancelInvoke(Component& owner, std::string_view name);  // "" cancels every call
    [[nodiscard]] bool isInvoking(const Component& owner, std::string_view name) const;
    // Frame step 7: delayed calls that are due.
    void fireDueCalls();

    [[nodiscard]] size_t runningCount() const;

private:
    struct DelayedCall {
        Component* owner;
        std::string name;
        double due;
        float repeatRate;  // <= 0: once
        bool cancelled = false;
    };
    void resume(SequenceTask& task);
    void finish(SequenceTask& task);
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<SequenceTask>> tasks_;
    std::vector<DelayedCall> calls_;
    bool sweepNeeded_ = false;
};

}  // namespace platform
