#pragma once
// Shared pieces of the render tests: a small track scene, and a screenshot taken back as an image.
#include <string>

#include "platform/core/engine.hpp"
#include "support/offscreen_config.hpp"
#include "support/png_image.hpp"
#include "support/test_app.hpp"

namespace rendertest {

// Ground, road, ramp, a car (design 0, red) at the origin and the day sky, seen by a
// "MainCamera" from behind and above, looking at the car.
void buildTrack(platform::Scene& scene);

// Renders one more frame and returns its screenshot (written to the data folder as `name`).
[[nodiscard]] skytest::Image capture(skytest::TestApp& app, const std::string& name);

}  // namespace rendertest
