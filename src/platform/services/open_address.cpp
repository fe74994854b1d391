#include "platform/services/open_address.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace platform {

SKYRAMP_MODULE(AddressOpener)

namespace {

bool allowedAddress(std::string_view a) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (a.size() > scheme.size() && a.substr(0, scheme.size()) == scheme) return true;
    return false;
}

}  // namespace

AddressOpener::AddressOpener(Engine& engine) : launch_(!engine.config().headless) {}

bool AddressOpener::open(std::string_view address) {
    const std::string a(address);
    if (!allowedAddress(a) || a.find_first_of("\n\r") != std::string::npos) {
        logWarning("open address: refused '" + a + "' (only http, https and mailto addresses open)");
        return false;
    }
    opened_.push_back(a);
    debugLog("open address: " + a);
    if (!launch_) return true;
#ifdef __EMSCRIPTEN__
    // A new tab; the address reaches the page as a string, never as script text.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, a.c_str());
    return true;
#else
    // An argument vector, no shell: the address is one argument whatever it holds.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(a.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        logWarning("open address: cannot start xdg-open for " + a);
        return false;
    }
    running_.push_back(pid);
    return true;
#endif
}

void AddressOpener::beginFrame() {
    // xdg-open hands over to the browser and exits; reap it without waiting so it leaves no zombie.
#ifndef __EMSCRIPTEN__
    std::erase_if(running_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
#endif
}

bool openAddress(std::string_view address) { return engine().module<AddressOpener>()->open(address); }

}  // namespace platform
