#pragma once
// The 2D layer drawn over the 3D view. The UI fills it with quads every frame (pixels, origin at
// the top left of the screen, in draw order); the renderer draws it and reads the textures.
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/module.hpp"

namespace platform {

struct OverlayQuad {
    Vec2 min{0, 0}, max{0, 0};          // screen pixels
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    Color color;
    int texture = 0;                    // 0: plain white
    // A rotated quad or a wedge of a radial fill: the four corners (clockwise from the top left;
    // a triangle repeats its last corner) and their texture coordinates replace min/max.
    bool freeform = false;
    Vec2 corners[4]{};
    Vec2 cornerUvs[4]{};
};

// The quad's corners and texture coordinates, clockwise from the top left, whichever form it has.
void quadCorners(const OverlayQuad& q, Vec2 (&pos)[4], Vec2 (&uv)[4]);

struct OverlayTexture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;     // width * height * 4
    int version = 0;                    // bumped on every update, so the renderer re-uploads
};

class Overlay : public Module {
public:
    explicit Overlay(Engine&) {}

    // Returns the new texture's id (> 0).
    int addTexture(int width, int height, std::vector<std::uint8_t> rgba);
    void updateTexture(int id, std::vector<std::uint8_t> rgba);
    [[nodiscard]] const OverlayTexture* texture(int id) const;

    void clear() { quads_.clear(); }
    void push(const OverlayQuad& q) { quads_.push_back(q); }
    [[nodiscard]] const std::vector<OverlayQuad>& quads() const { return quads_; }

private:
    std::vector<OverlayTexture> textures_;
    std::vector<OverlayQuad> quads_;
};

}  // namespace platform
