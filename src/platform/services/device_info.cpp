/*
 * Answers with fixed names and with what uname and SDL report, asking afresh on each call; a
 * failed uname is answered with "Linux".
 */
#include "platform/services/device_info.hpp"

#include <SDL_cpuinfo.h>
#include <sys/utsname.h>

namespace platform {

std::string productName() { return "Skyramp"; }

std::string packageIdentifier() { return "org.skyramp.Skyramp"; }

std::string platformName() {
    utsname system{};
    if (uname(&system) != 0 || system.sysname[0] == '\0') return "Linux";
    return system.sysname;
}

DeviceFigures deviceFigures() { return {SDL_GetSystemRAM(), 0, SDL_GetCPUCount()}; }

}  // namespace platform
