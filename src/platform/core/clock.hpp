#pragma once
// Where the engine reads real time from: the system clock, or a manual one that tests and
// deterministic runs advance by hand.

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double now() const = 0;  // seconds
};

class RealClock final : public Clock {
public:
    RealClock();
    [[nodiscard]] double now() const override;

private:
    double origin_;
};

class ManualClock final : public Clock {
public:
    [[nodiscard]] double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace platform
