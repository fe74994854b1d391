/*
 * Decodes PNG files with stb_image, whose implementation is compiled into this source file through
 * the macro below.
 */
#include "support/png_image.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace skytest {

std::array<int, 4> Image::at(int x, int y) const {
    // Pixels lie row by row, four bytes each: in an image 10 wide, (3, 2) starts at byte 92. The
    // position must be inside the image.
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image readPng(const std::filesystem::path& file) {
    Image img;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 4);
    if (!data) return {};
    img.rgba.assign(data, data + size_t(img.width) * size_t(img.height) * 4);
    stbi_image_free(data);
    return img;
}

}  // namespace skytest
