#include "support/offscreen_config.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace skytest {
namespace {

// Mesa's software driver keeps state that it frees only while loaded; SDL unloads it with each
// window, which leak checkers then report. Holding it for the whole test run keeps them quiet.
void holdSoftwareGlDriver() {
    static const bool held = [] {
        for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
            if (dlopen(path, RTLD_NOW | RTLD_NODELETE)) return true;
        return false;
    }();
    (void)held;
}

}  // namespace

platform::EngineConfig offscreenConfig(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed (nor its complaints)
    holdSoftwareGlDriver();
    platform::EngineConfig config;
    config.headless = false;
    config.width = width;
    config.height = height;
    config.vsync = false;
    return config;
}

}  // namespace skytest
