#pragma once
// Writing pictures to PNG files (screenshots).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// RGBA rows from the top. Returns "" on success, else what went wrong.
[[nodiscard]] std::string writePng(const std::filesystem::path& file, int width, int height,
                                   const std::vector<std::uint8_t>& rgba);

}  // namespace platform
