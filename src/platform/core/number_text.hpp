#pragma once
// Reads a whole text as a floating-point number, as std::from_chars does: no leading space or
// '+', no hexadecimal, and nothing after the number. "inf" and "nan" read as themselves; callers
// that want a finite number check it.
#include <string_view>

namespace platform {

[[nodiscard]] bool parseNumber(std::string_view text, double& out);
[[nodiscard]] bool parseNumber(std::string_view text, float& out);
// A whole text as a decimal integer in range ("-" allowed, nothing else around it).
[[nodiscard]] bool parseNumber(std::string_view text, int& out);
[[nodiscard]] bool parseNumber(std::string_view text, long long& out);

}  // namespace platform
