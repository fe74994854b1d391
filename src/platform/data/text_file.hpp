#pragma once
// Small helpers shared by the readers of asset files.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Reads a whole file into `text`; "" on success, else why it could not be read.
[[nodiscard]] std::string readTextFile(const std::filesystem::path& path, std::string& text);
// "<name>: line L, column C: malformed JSON (<reason>)" for a parser's error at a 1-based byte
// position; `parserMessage` is the parser's own text, whose reason part is kept.
[[nodiscard]] std::string malformedJson(const std::string& name, std::string_view text, std::size_t byte,
                                        std::string_view parserMessage);
// Where the file sits inside the assets folder ("prefabs/coin.json"), or the path as given
// when it is outside.
[[nodiscard]] std::string displayPath(const std::filesystem::path& assetsDir, const std::filesystem::path& file);

}  // namespace platform
