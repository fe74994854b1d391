#include "platform/render/overlay.hpp"

namespace platform {

SKYRAMP_MODULE(Overlay, 60)

int Overlay::addTexture(int width, int height, std::vector<std::uint8_t> rgba) {
    textures_.push_back({width, height, std::move(rgba), 1});
    return int(textures_.size());
}

void Overlay::updateTexture(int id, std::vector<std::uint8_t> rgba) {
    if (id < 1 || id > int(textures_.size())) return;
    OverlayTexture& t = textures_[size_t(id - 1)];
    t.rgba = std::move(rgba);
    ++t.version;
}

const OverlayTexture* Overlay::texture(int id) const {
    return id >= 1 && id <= int(textures_.size()) ? &textures_[size_t(id - 1)] : nullptr;
}

}  // namespace platform
