#pragma once
// The procedural textures on the GPU, uploaded on first use.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/gl/texture.hpp"

namespace platform::gl {

class TextureCache {
public:
    // White for "" or an unknown name.
    const Texture& get(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
};

}  // namespace platform::gl
