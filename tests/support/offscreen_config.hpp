#pragma once
// An engine config for tests that need real pictures: a GL window on SDL's offscreen driver
// (Mesa's software renderer, no display needed), vsync off, SDL's silent audio driver unless
// another is set.
#include "platform/core/engine.hpp"

namespace skytest {

[[nodiscard]] platform::EngineConfig offscreenConfig(int width, int height);

}  // namespace skytest
