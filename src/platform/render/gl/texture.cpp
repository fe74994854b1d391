/*
 * Owns one RGBA texture, with wrapping and filtering fixed at construction and pixels replaceable
 * through update(). Both update() and bind() leave it bound to a texture unit, update() to
 * whichever unit is active.
 */
#include "platform/render/gl/texture.hpp"

#include "platform/render/gl/gl_api.hpp"

namespace platform::gl {

Texture::Texture(int width, int height, const std::vector<std::uint8_t>& rgba, bool repeat) : repeat_(repeat) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    update(width, height, rgba);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::update(int width, int height, const std::vector<std::uint8_t>& rgba) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Four bytes per pixel: a 2 by 2 image needs at least 16. Empty or short data becomes a single
    // white pixel, so the upload never reads past the vector.
    const bool sized = width > 0 && height > 0 && rgba.size() >= size_t(width) * size_t(height) * 4;
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sized ? width : 1, sized ? height : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sized ? rgba.data() : white);
    // Rebuilt after each upload, or the smaller levels would still show the old image.
    if (repeat_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::bind(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace platform::gl
