#pragma once
// The JSON of asset files: comments allowed, and every problem of the text — bad syntax, a number
// beyond range, nesting too deep, a string or a file too long — one message naming the file, the
// line and the column, never an exception.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

// Parses `text` into `out`: "" on success, else "<name>: line L, column C: <what was wrong>".
[[nodiscard]] std::string parseAssetJson(std::string_view text, const std::string& name, nlohmann::json& out);

// A value as a message shows it: a string quoted and cut short, a list by its length.
[[nodiscard]] std::string describeJson(const nlohmann::json& v);
// Text for a one-line message: control characters escaped; a text longer than `maxBytes` is cut
// (at a character boundary) to about that many bytes, ending in "...".
[[nodiscard]] std::string printable(std::string_view text, std::size_t maxBytes);

}  // namespace platform
