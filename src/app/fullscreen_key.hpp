#pragma once
// The window's full-screen keys: F11, or Alt+Enter, switch a windowed game to full screen and
// back. A headless run has no window and ignores them.
#include "platform/core/module.hpp"

namespace app {

class FullscreenKey : public platform::Module {
public:
    explicit FullscreenKey(platform::Engine&) {}
    void beginFrame() override;
};

}  // namespace app
