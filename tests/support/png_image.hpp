#pragma once
// Reading a PNG back (screenshots) and looking at its pixels.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace skytest {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    [[nodiscard]] bool empty() const { return rgba.empty(); }
    // x from the left, y from the top; 0..255 each.
    [[nodiscard]] std::array<int, 4> at(int x, int y) const;
};

// An empty image when the file is missing or not a PNG.
[[nodiscard]] Image readPng(const std::filesystem::path& file);

}  // namespace skytest
