/*
 * Stores the quads and textures of the 2D layer and fills them on demand. Reading quads or a
 * texture first runs the filler if the overlay was invalidated.
 */
#include "platform/render/overlay.hpp"

namespace platform {

SKYRAMP_MODULE(Overlay)

void quadCorners(const OverlayQuad& q, Vec2 (&pos)[4], Vec2 (&uv)[4]) {
    if (q.freeform) {
        for (int i = 0; i < 4; ++i) {
            pos[i] = q.corners[i];
            uv[i] = q.cornerUvs[i];
        }
        return;
    }
    pos[0] = q.min, pos[1] = {q.max.x, q.min.y}, pos[2] = q.max, pos[3] = {q.min.x, q.max.y};
    uv[0] = q.uvMin, uv[1] = {q.uvMax.x, q.uvMin.y}, uv[2] = q.uvMax, uv[3] = {q.uvMin.x, q.uvMax.y};
}

int Overlay::addTexture(int width, int height, std::vector<std::uint8_t> rgba) {
    textures_.push_back({width, height, std::move(rgba), 1});
    // Ids are the index plus one, which leaves 0 for plain white. The first texture gets id 1 and
    // sits at index 0.
    return int(textures_.size());
}

void Overlay::updateTexture(int id, std::vector<std::uint8_t> rgba) {
    if (id < 1 || id > int(textures_.size())) return;
    OverlayTexture& t = textures_[size_t(id - 1)];
    t.rgba = std::move(rgba);
    ++t.version;
}

const std::vector<OverlayQuad>& Overlay::quads() const {
    refresh();
    return quads_;
}

void Overlay::refresh() const {
    if (!stale_ || !filler_) return;
    // Cleared before the filler runs, because push() calls refresh() again and would otherwise
    // recurse without end.
    stale_ = false;
    filler_();  // fills this overlay through the filler's own (non-const) way to it
}

const OverlayTexture* Overlay::texture(int id) const {
    refresh();
    return id >= 1 && id <= int(textures_.size()) ? &textures_[size_t(id - 1)] : nullptr;
}

}  // namespace platform
