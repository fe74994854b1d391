/*
 * Encodes an RGBA picture to PNG in memory, then writes the bytes to disk under a temporary name
 * and moves them into place. Failures come back as text, and an encoding failure touches no file.
 */
#include "platform/render/png_file.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <fstream>

namespace platform {
namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<char>*>(context);
    out->insert(out->end(), static_cast<char*>(data), static_cast<char*>(data) + size);
}

}  // namespace

std::string writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widened to size_t before multiplying, so large dimensions do not overflow int. A buffer
    // longer than needed is accepted.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return "no picture to write";
    std::vector<char> bytes;
    if (!stbi_write_png_to_func(appendBytes, &bytes, width, height, 4, rgba.data(), width * 4))
        return "cannot encode the picture";
    // Written beside the target and renamed over it, so a reader never sees half a file.
    std::filesystem::path partial = file;
    partial += ".part";
    {
        // The inner scope closes the stream before the rename, since Windows refuses to rename a
        // file that is open this way.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + file.string();
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing here brings out errors from buffered bytes, such as a full disk, before the
        // target is replaced.
        if (!out.flush()) return "cannot write " + file.string();
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return "cannot write " + file.string();
    }
    return "";
}

}  // namespace platform
