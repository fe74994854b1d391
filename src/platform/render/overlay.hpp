#pragma once
// The 2D layer drawn over the 3D view. The UI fills it with quads every frame (pixels, origin at
// the top left of the screen, in draw order); the renderer draws it and reads the textures.
// The filling waits for the first read after invalidate(): a run without a window never reads
// it, so it makes no sprites, glyphs or quads.
#include <cstdint>
#include <functional>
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

    // What fills the overlay (clear, push, textures) when it is read after an invalidate.
    void setFiller(std::function<void()> fill) { filler_ = std::move(fill); }
    void invalidate() { stale_ = true; }

    void clear() { quads_.clear(); }
    // A quad pushed from outside the filler goes over what the filler draws, so that runs first.
    void push(const OverlayQuad& q) {
        refresh();
        quads_.push_back(q);
    }
    [[nodiscard]] const std::vector<OverlayQuad>& quads() const;

private:
    void refresh() const;

    std::vector<OverlayTexture> textures_;
    std::vector<OverlayQuad> quads_;
    std::function<void()> filler_;
    mutable bool stale_ = false;
};

}  // namespace platform
