// Fuzzing the input-script parser: any bytes as a script give commands or one error naming the
// line, never a crash, a sanitizer report or an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::ParsedScript parsed =
        app::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    // A script that fails holds no commands to run.
    if (!parsed.error.empty() && !parsed.commands.empty()) __builtin_trap();
    return 0;
}
