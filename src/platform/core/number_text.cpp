#include "platform/core/number_text.hpp"

#include <charconv>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

#if defined(__cpp_lib_to_chars)
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
#else
// The browser build's standard library reads only integers with from_chars: strtod, with its
// extra forms turned away. The program never changes the "C" locale, so '.' is the point.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t') return false;
    const std::string_view digits = text.substr(text.front() == '-' ? 1 : 0);
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = T(value);
    return true;
}
#endif

// Every standard library reads integers with from_chars.
template <typename T>
bool parseInteger(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

bool parseNumber(std::string_view text, double& out) { return parseWhole(text, out); }
bool parseNumber(std::string_view text, float& out) { return parseWhole(text, out); }
bool parseNumber(std::string_view text, int& out) { return parseInteger(text, out); }
bool parseNumber(std::string_view text, long long& out) { return parseInteger(text, out); }

}  // namespace platform
