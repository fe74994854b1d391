#pragma once
// Reads SDL's event queue into input events while SDL video runs (the renderer starts it with
// the window); a headless run has no SDL and this reads nothing. Owns the opened controllers.
// This is the only reader of SDL's queue: other modules ask SDL for window state directly
// (SDL_GetWindowFlags for minimised or fullscreen).
#include <memory>
#include <vector>

#include "platform/input/input_event.hpp"

namespace platform {

class SdlInputSource {
public:
    SdlInputSource();
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Appends every event waiting in SDL's queue, in order.
    void poll(std::vector<InputEvent>& out);

private:
    struct Controllers;
    std::unique_ptr<Controllers> controllers_;
};

}  // namespace platform
