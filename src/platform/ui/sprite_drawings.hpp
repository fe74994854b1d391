#pragma once
// How each built-in sprite is drawn: signed-distance shapes painted into one atlas cell.
#include <functional>
#include <vector>

#include "platform/core/math.hpp"

namespace platform::internal {

// One square cell, straight-alpha RGBA. Shapes are given as signed distances in icon space:
// [-1, 1] on both axes, y up, negative inside; edges come out anti-aliased.
class SpriteCell {
public:
    explicit SpriteCell(int pixels) : n_(pixels), px_(std::size_t(pixels) * std::size_t(pixels), Vec4(1, 1, 1, 0)) {}
    // Composites `colour` over the cell wherever the shape covers it.
    void paint(const std::function<float(Vec2)>& shape, Vec4 colour = Vec4(1));
    // Alpha from any function of the point (soft shadows, gradients), white.
    void paintAlpha(const std::function<float(Vec2)>& alpha);
    [[nodiscard]] int pixels() const { return n_; }
    [[nodiscard]] const Vec4& at(int x, int y) const { return px_[std::size_t(y) * std::size_t(n_) + std::size_t(x)]; }

private:
    [[nodiscard]] Vec2 point(int x, int y) const;  // pixel centre in icon space (row 0 at the top)
    int n_;
    std::vector<Vec4> px_;
};

struct SpriteDrawing {
    const char* name;
    void (*draw)(SpriteCell&);  // nullptr: shares the cell of the drawing before it
    float borderUv = 0;
    float borderUnits = 0;
};

[[nodiscard]] const std::vector<SpriteDrawing>& spriteDrawings();

}  // namespace platform::internal
