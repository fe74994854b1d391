#pragma once
// Small level pieces for the health and trigger tests: a weightless car-sized body that the test
// puts where it wants (a teleport: the next physics step sees it there), and a probe that counts
// the designer-wired event calls it receives.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/type_registry.hpp"

namespace healthtest {

// A 2 x 1 x 4 box body with the tag, floating at `at` (no gravity).
platform::GameObject& addDriver(platform::Scene& scene, const std::string& tag, platform::Vec3 at);

// Counts calls of its operation "Hit" from event lists.
class EventProbe : public platform::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    static void describe(platform::Describe<EventProbe>& d);
};

// An event list of one call to `probe`'s "Hit".
platform::Event callTo(EventProbe& probe);

}  // namespace healthtest
