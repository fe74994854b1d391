#include "support/offscreen_config.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace skytest {
namespace {

// SDL loads the GL libraries with each window and udev with the game controllers, and unloads
// them again. Mesa's software driver keeps state that it frees only while loaded (the leak
// checker reports it otherwise), and unloaded libraries' thread-local storage can make the leak
// checker crash at exit. Holding them for the whole run avoids the first and makes the second
// rare (it still happens now and then on a heavily loaded machine).
void holdLibraries() {
    static const bool held = [] {
        for (const char* soname : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLdispatch.so.0", "libglapi.so.0", "libGL.so.1",
                                   "libudev.so.1"})
            dlopen(soname, RTLD_NOW | RTLD_NODELETE);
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
    holdLibraries();
    platform::EngineConfig config;
    config.headless = false;
    config.width = width;
    config.height = height;
    config.vsync = false;
    return config;
}

}  // namespace skytest
