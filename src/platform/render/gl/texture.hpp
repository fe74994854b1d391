#pragma once
// An RGBA texture on the GPU.
#include <cstdint>
#include <vector>

namespace platform::gl {

class Texture {
public:
    // Repeating textures get mipmaps (ground seen at a glancing angle); clamped ones are sprites.
    Texture(int width, int height, const std::vector<std::uint8_t>& rgba, bool repeat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void update(int width, int height, const std::vector<std::uint8_t>& rgba);
    void bind(int unit) const;

private:
    unsigned id_ = 0;
    bool repeat_;
};

}  // namespace platform::gl
