#pragma once
// What the app and the device say about themselves, for links and messages.
#include <string>

namespace platform {

[[nodiscard]] std::string productName();        // "Skyramp"
[[nodiscard]] std::string packageIdentifier();  // the app's reverse-domain identifier
[[nodiscard]] std::string platformName();       // the operating system, such as "Linux"

}  // namespace platform
