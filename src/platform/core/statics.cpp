/*
 * Collects reset functions and runs them in the order they registered.
 */
#include "platform/core/statics.hpp"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so registrations during static initialisation find it ready.
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

bool registerStaticsReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetAllStatics() {
    for (auto& r : resets()) r();
}

}  // namespace platform
