#pragma once
// Cross-scene static fields start again at their initial values for "a new run of the app"
// (each test does that). A class with statics gives itself `static void resetStatics()` and
// registers it with SKYRAMP_STATICS(Class) in its .cpp file.
#include <functional>

namespace platform {

bool registerStaticsReset(std::function<void()> reset);
void resetAllStatics();

}  // namespace platform

#define SKYRAMP_STATICS_CONCAT_INNER(a, b) a##b
#define SKYRAMP_STATICS_CONCAT(a, b) SKYRAMP_STATICS_CONCAT_INNER(a, b)
#define SKYRAMP_STATICS(T)                                                  \
    [[maybe_unused]] static const bool SKYRAMP_STATICS_CONCAT(skyrampStatics_, T) = \
        ::platform::registerStaticsReset([] { T::resetStatics(); });
