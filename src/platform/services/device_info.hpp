#pragma once
// What the app and the device say about themselves, for links and messages.
#include <string>

namespace platform {

[[nodiscard]] std::string productName();        // "Skyramp"
[[nodiscard]] std::string packageIdentifier();  // the app's reverse-domain identifier
[[nodiscard]] std::string platformName();       // the operating system, such as "Linux"

// Figures of the machine; 0 where one cannot be had.
struct DeviceFigures {
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;  // drivers do not tell it through SDL or core GL
    int processorCount = 0;
};
[[nodiscard]] DeviceFigures deviceFigures();

}  // namespace platform
