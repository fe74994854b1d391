/*
 * Measures seconds on the monotonic steady clock from the moment of construction, so changes to
 * the system's date don't disturb it.
 */
#include "platform/core/clock.hpp"

#include <chrono>

namespace platform {
namespace {
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : origin_(steadySeconds()) {}
double RealClock::now() const { return steadySeconds() - origin_; }

}  // namespace platform
