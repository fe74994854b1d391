#pragma once
// UTF-8 text as the widgets see it: code points, with every malformed byte read as U+FFFD so a
// bad string shows a visible mark instead of breaking the label.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr char32_t kReplacementChar = 0xFFFD;

// The code points of `text`; each byte that starts no valid sequence becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);
// The first `count` code points of `text` (a valid text stays valid).
[[nodiscard]] std::string firstCodePoints(std::string_view text, std::size_t count);
// Removes the last code point (or the last malformed byte).
void eraseLastCodePoint(std::string& text);

}  // namespace platform
