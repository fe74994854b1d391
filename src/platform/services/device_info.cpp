#include "platform/services/device_info.hpp"

#include <sys/utsname.h>

namespace platform {

std::string productName() { return "Skyramp"; }

std::string packageIdentifier() { return "org.skyramp.Skyramp"; }

std::string platformName() {
    utsname system{};
    if (uname(&system) != 0 || system.sysname[0] == '\0') return "Linux";
    return system.sysname;
}

}  // namespace platform
