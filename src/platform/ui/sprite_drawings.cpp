/*
 * Draws the built-in sprites from formulas, pixel by pixel. A drawing function hands its cell
 * either a signed distance, negative inside the shape, through paint(), or an opacity through
 * paintAlpha(). Shapes live in cell coordinates, -1..1 both ways with y up and the origin in the
 * middle. Distances combine before painting: std::min joins shapes, std::max keeps their overlap
 * and cut() takes one out of another, so the order of joins and cuts matters. spriteDrawings()
 * ties the functions to sprite names.
 */
#include "platform/ui/sprite_drawings.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform::internal {

// ---- cells -------------------------------------------------------------------------------------

Vec2 SpriteCell::point(int x, int y) const {
    // Samples pixel centres, with rows counted from the top: in a cell 4 pixels wide, pixel (0, 0)
    // lies at (-0.75, 0.75).
    const float half = float(n_) * 0.5f;
    return {(float(x) + 0.5f - half) / half, (half - float(y) - 0.5f) / half};
}

void SpriteCell::paint(const std::function<float(Vec2)>& shape, Vec4 colour) {
    const float half = float(n_) * 0.5f;
    for (int y = 0; y < n_; ++y)
        for (int x = 0; x < n_; ++x) {
            // Multiplying by half turns the distance into pixels, so the edge fades over one
            // pixel: 0.5 on the outline, full from half a pixel inside. This needs true distances
            // near the edge; a stretched formula would blur or harden it.
            const float cover = std::clamp(0.5f - shape(point(x, y)) * half, 0.0f, 1.0f) * colour.a;
            // Also keeps the divisor below above zero.
            if (cover <= 0) continue;
            Vec4& d = px_[std::size_t(y) * std::size_t(n_) + std::size_t(x)];
            const float a = cover + d.a * (1 - cover);
            // Colours are stored unmultiplied, so both are weighted by their alpha and the sum
            // divided by the new one. Red at half cover over an empty pixel stays full red with
            // alpha 0.5 instead of darkening.
            const Vec3 rgb = (Vec3(colour) * cover + Vec3(d) * d.a * (1 - cover)) / a;
            d = Vec4(rgb, a);
        }
}

// Overwrites the pixels instead of blending, so anything painted in the cell before is lost.
void SpriteCell::paintAlpha(const std::function<float(Vec2)>& alpha) {
    for (int y = 0; y < n_; ++y)
        for (int x = 0; x < n_; ++x)
            px_[std::size_t(y) * std::size_t(n_) + std::size_t(x)] = Vec4(1, 1, 1, std::clamp(alpha(point(x, y)), 0.0f, 1.0f));
}

namespace {

// ---- signed distances (negative inside) ---------------------------------------------------------

float circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

// half is the full extent, rounding included: the box is first shrunk by round, then grown back by
// it, which rounds the corners. The first term measures outside the shrunk box, the second inside
// it, and one of them is zero.
float box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    const Vec2 q = glm::abs(p - c) - half + round;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // The share of the way from a to b of the nearest point. Clamping it to the ends gives round
    // caps; a and b must differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// Distance to the nearest edge, with the sign found by counting crossings, so the points may run
// either way round but must follow the outline. Neighbouring points must differ. Unlike in box(),
// round adds to the size: the shape grows outwards by that much.
float polygon(Vec2 p, std::initializer_list<Vec2> list, float round = 0) {
    const std::vector<Vec2> v(list);
    // Holds the squared distance until the end, so a single square root is enough.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        // Flips the sign when a sideways ray from p crosses this edge. Counting one end of the
        // edge and not the other keeps a ray through a corner from being counted wrongly.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d) - round;
}

Vec2 polar(float degrees, float r) { return {r * std::cos(degrees * kDegToRad), r * std::sin(degrees * kDegToRad)}; }

// Part of a ring, counter-clockwise from a0 to a1 degrees, with round ends.
float arc(Vec2 p, Vec2 c, float r, float thick, float a0, float a1) {
    const Vec2 q = p - c;
    float a = std::atan2(q.y, q.x) * kRadToDeg;
    const float span = a1 - a0;
    // Measures the angle onwards from a0, wrapped to 0..360, so a sweep may cross the ±180 seam or
    // pass 360. For 90 to 270, a point at -120 gives -210, then 150, within the span of 180. a1
    // must not be below a0.
    float rel = std::fmod(a - a0, 360.0f);
    if (rel < 0) rel += 360;
    if (rel <= span) return std::abs(glm::length(q) - r) - thick;
    // Beyond the sweep the nearer end point counts, which makes the round ends; thick is half the
    // stroke's width.
    return std::min(glm::length(q - polar(a0, r)), glm::length(q - polar(a1, r))) - thick;
}

// An arc with an arrowhead at its a1 end, pointing on counter-clockwise.
float arrowArc(Vec2 p, Vec2 c, float r, float thick, float a0, float a1) {
    const Vec2 end = c + polar(a1, r);
    const Vec2 radial = polar(a1, 1);
    // The radius turned a quarter counter-clockwise, which is the direction of travel at the end
    // of the arc.
    const Vec2 ahead = Vec2(-radial.y, radial.x);
    const float head = polygon(p, {end + radial * (thick * 2.6f), end + ahead * (thick * 3.2f), end - radial * (thick * 2.6f)});
    return std::min(arc(p, c, r, thick, a0, a1), head);
}

// Turns the point counter-clockwise. Applied to the sample point, it makes the drawn shape appear
// turned the other way.
Vec2 rotate(Vec2 p, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// A point stays inside only if it is inside the shape and outside the hole. Parts joined after a
// cut can fill the hole again.
float cut(float shape, float hole) { return std::max(shape, -hole); }

// ---- shapes ------------------------------------------------------------------------------------

// Nine-slice cells reach the cell's edge so the stretched middle has no seam.
constexpr float kPanelCorner = 0.75f;  // 48 of 128 pixels

void rounded(SpriteCell& c) { c.paint([](Vec2 p) { return box(p, {0, 0}, {1, 1}, kPanelCorner); }); }
void roundedOutline(SpriteCell& c) {
    c.paint([](Vec2 p) {
        const float d = box(p, {0, 0}, {1, 1}, kPanelCorner);
        // Keeps the band from the edge to 0.14 inside it, so the outline's outer edge matches the
        // filled panel.
        return std::max(d, -(d + 0.14f));
    });
}
void shadow(SpriteCell& c) {
    c.paintAlpha([](Vec2 p) {
        // The box ends at 0.45 and the fade runs over 0.55, so the shadow reaches zero exactly at
        // the middle of the cell's sides. Halfway out, the opacity is 0.55 * 0.25, about 0.14.
        const float d = box(p, {0, 0}, {0.45f, 0.45f}, 0.3f);
        const float t = std::clamp(d / 0.55f, 0.0f, 1.0f);
        return 0.55f * (1 - t) * (1 - t);
    });
}
void disc(SpriteCell& c) { c.paint([](Vec2 p) { return circle(p, {0, 0}, 1); }); }
// The stroke runs from radius 0.74 to 0.98, just inside the cell.
void ring(SpriteCell& c) { c.paint([](Vec2 p) { return std::abs(glm::length(p) - 0.86f) - 0.12f; }); }
// Clear at the bottom, opaque at the top.
void gradient(SpriteCell& c) { c.paintAlpha([](Vec2 p) { return 0.5f + 0.5f * p.y; }); }
void glow(SpriteCell& c) {
    c.paintAlpha([](Vec2 p) {
        // The clamp matters in the corners, where the length exceeds 1 and the square would turn
        // the negative value into light.
        const float t = std::clamp(1 - glm::length(p), 0.0f, 1.0f);
        return t * t;
    });
}

// ---- icons -------------------------------------------------------------------------------------

float arrowRightShape(Vec2 p) {
    // The shaft runs on past the head's base at 0.08, so the two overlap without a gap.
    return std::min(segment(p, {-0.72f, 0}, {0.2f, 0}, 0.13f), polygon(p, {{0.78f, 0}, {0.08f, 0.56f}, {0.08f, -0.56f}}, 0.04f));
}
void arrowRight(SpriteCell& c) { c.paint(arrowRightShape); }
void arrowLeft(SpriteCell& c) { c.paint([](Vec2 p) { return arrowRightShape({-p.x, p.y}); }); }
// The other directions move the sample point, not the shape: the top point (0, 0.78) is looked up
// at (0.78, 0), the right arrow's tip.
void arrowUp(SpriteCell& c) { c.paint([](Vec2 p) { return arrowRightShape({p.y, -p.x}); }); }
void arrowDown(SpriteCell& c) { c.paint([](Vec2 p) { return arrowRightShape({-p.y, p.x}); }); }

float chevronShape(Vec2 p) {
    // Both strokes end at (0.3, 0), where their round caps form the point.
    return std::min(segment(p, {-0.22f, 0.6f}, {0.3f, 0}, 0.14f), segment(p, {0.3f, 0}, {-0.22f, -0.6f}, 0.14f));
}
void chevronRight(SpriteCell& c) { c.paint(chevronShape); }
void chevronLeft(SpriteCell& c) { c.paint([](Vec2 p) { return chevronShape({-p.x, p.y}); }); }

void pause(SpriteCell& c) {
    c.paint([](Vec2 p) { return std::min(box(p, {-0.3f, 0}, {0.15f, 0.66f}, 0.06f), box(p, {0.3f, 0}, {0.15f, 0.66f}, 0.06f)); });
}
// The rounding pushes the tip from 0.7 to 0.78.
void play(SpriteCell& c) { c.paint([](Vec2 p) { return polygon(p, {{-0.4f, 0.64f}, {0.7f, 0}, {-0.4f, -0.64f}}, 0.08f); }); }
void home(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = polygon(p, {{0, 0.86f}, {0.88f, 0.06f}, {-0.88f, 0.06f}}, 0.04f);
        d = std::min(d, box(p, {0, -0.4f}, {0.58f, 0.46f}, 0.05f));
        d = std::min(d, box(p, {0.5f, 0.5f}, {0.09f, 0.22f}));
        // The door is cut last, out of roof, walls and chimney already joined.
        return cut(d, box(p, {0, -0.58f}, {0.17f, 0.29f}, 0.03f));
    });
}
// arrowArc() runs counter-clockwise, so y is mirrored to make the arrow run clockwise. Its end at
// 320 degrees appears at 40, in the upper right.
void restart(SpriteCell& c) { c.paint([](Vec2 p) { return arrowArc({p.x, -p.y}, {0, 0}, 0.6f, 0.12f, 50, 320); }); }
void closeIcon(SpriteCell& c) {
    c.paint([](Vec2 p) { return std::min(segment(p, {-0.56f, -0.56f}, {0.56f, 0.56f}, 0.14f), segment(p, {-0.56f, 0.56f}, {0.56f, -0.56f}, 0.14f)); });
}
void check(SpriteCell& c) {
    c.paint([](Vec2 p) { return std::min(segment(p, {-0.62f, 0.02f}, {-0.18f, -0.45f}, 0.14f), segment(p, {-0.18f, -0.45f}, {0.66f, 0.5f}, 0.14f)); });
}
void plus(SpriteCell& c) {
    c.paint([](Vec2 p) { return std::min(box(p, {0, 0}, {0.64f, 0.13f}, 0.06f), box(p, {0, 0}, {0.13f, 0.64f}, 0.06f)); });
}
void minus(SpriteCell& c) { c.paint([](Vec2 p) { return box(p, {0, 0}, {0.64f, 0.13f}, 0.06f); }); }
void menu(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // Larger than any distance in the cell, so the first bar replaces it.
        float d = 1e9f;
        for (float y : {-0.5f, 0.0f, 0.5f}) d = std::min(d, box(p, {0, y}, {0.7f, 0.1f}, 0.08f));
        return d;
    });
}

float starShape(Vec2 p, float outer, float inner, float round) {
    std::vector<Vec2> v;
    // Ten corners 36 degrees apart, starting straight up and alternating between the radii: outer
    // at 90, inner at 126, outer at 162.
    for (int i = 0; i < 10; ++i) v.push_back(polar(90.0f + 36.0f * float(i), i % 2 ? inner : outer));
    return polygon(p, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}, round);
}
// Four layers from back to front, each covering the last: the rim stays visible between 0.77 and
// 0.94, and the star must come after the face. The colours are part of the sprite here, where the
// other drawings pass none.
void coin(SpriteCell& c) {
    c.paint([](Vec2 p) { return circle(p, {0, 0}, 0.94f); }, {0.86f, 0.55f, 0.06f, 1});
    c.paint([](Vec2 p) { return circle(p, {0, 0}, 0.77f); }, {1.0f, 0.79f, 0.16f, 1});
    c.paint([](Vec2 p) { return arc(p, {0, 0}, 0.6f, 0.04f, 100, 170); }, {1.0f, 0.93f, 0.62f, 1});
    c.paint([](Vec2 p) { return starShape(p, 0.46f, 0.2f, 0.02f); }, {0.9f, 0.6f, 0.08f, 1});
}
void clock(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // The dial sits 0.1 below the middle to leave room for the button on top; the hands start
        // from the same point.
        const Vec2 o{0, -0.1f};
        float d = std::abs(glm::length(p - o) - 0.68f) - 0.11f;
        d = std::min(d, box(p, {0, 0.8f}, {0.15f, 0.09f}, 0.04f));
        d = std::min(d, box(p, {0, 0.66f}, {0.06f, 0.08f}));
        d = std::min(d, segment(p, {0.52f, 0.5f}, {0.64f, 0.62f}, 0.07f));
        d = std::min(d, segment(p, o, {0, 0.34f}, 0.07f));
        return std::min(d, segment(p, o, {0.28f, -0.1f}, 0.07f));
    });
}
void heart(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // A heart built from a square and two circles, scaled to the cell.
        constexpr float k = 1.45f;
        // Moves the heart's lower tip from (0, -0.8) to the origin and shrinks to the formula's
        // size. The lobes top out near 1.104, and 1.104 * 1.45 - 0.8 is about 0.8, so the heart is
        // centred in height.
        Vec2 q = (p - Vec2(0, -0.8f)) / k;
        // Folds the left half onto the right, so one lobe and one side are enough.
        q.x = std::abs(q.x);
        float d;
        if (q.y + q.x > 1) {
            // Beyond the line x + y = 1 the outline is a circle around (0.25, 0.75).
            d = glm::length(q - Vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4;
        } else {
            const float a = glm::dot(q - Vec2(0, 1), q - Vec2(0, 1));
            // The offset from the nearest point on the diagonal x = y, the heart's straight side.
            // The other candidate above is the notch at (0, 1).
            const Vec2 m = q - 0.5f * std::max(q.x + q.y, 0.0f);
            d = std::sqrt(std::min(a, glm::dot(m, m))) * (q.x - q.y > 0 ? 1.0f : -1.0f);
        }
        // Scales the distance back to cell units; without this the edge would not fade over one
        // pixel.
        return d * k;
    });
}
void star(SpriteCell& c) { c.paint([](Vec2 p) { return starShape(p, 0.88f, 0.38f, 0.04f); }); }
void lock(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = arc(p, {0, 0.22f}, 0.36f, 0.1f, 0, 180);
        // Straight legs carry the half ring's ends down into the body, whose top is at 0.1.
        d = std::min(d, segment(p, {-0.36f, 0.22f}, {-0.36f, -0.05f}, 0.1f));
        d = std::min(d, segment(p, {0.36f, 0.22f}, {0.36f, -0.05f}, 0.1f));
        d = std::min(d, box(p, {0, -0.36f}, {0.6f, 0.46f}, 0.12f));
        // The keyhole's circle and slot are joined first and cut as one, after the body is in
        // place.
        return cut(d, std::min(circle(p, {0, -0.26f}, 0.12f), box(p, {0, -0.46f}, {0.05f, 0.16f})));
    });
}
void gear(SpriteCell& c) {
    c.paint([](Vec2 p) {
        constexpr float sector = 360.0f / 8;
        const float a = std::atan2(p.y, p.x) * kRadToDeg;
        // Turns every point into the sector around angle 0, so one tooth stands for eight: 100
        // degrees is 2.2 sectors, rounds to 2 and turns back by 90 to 10 degrees.
        const Vec2 q = rotate(p, -sector * std::round(a / sector));
        const float d = std::min(circle(p, {0, 0}, 0.62f), box(q, {0.74f, 0}, {0.2f, 0.15f}, 0.05f));
        // The axle hole uses p or q alike, since turning leaves the distance to the centre
        // unchanged.
        return cut(d, circle(p, {0, 0}, 0.26f));
    });
}
float ribs(Vec2 p, std::initializer_list<float> ys, float halfWidth) {
    float d = 1e9f;
    for (float y : ys) d = std::min(d, box(p, {0, y}, {halfWidth, 0.045f}, 0.04f));
    return d;
}
void pedalGas(SpriteCell& c) {
    // The ribs are narrower than the pedal, 0.25 against 0.42 either side, so they become closed
    // slots and do not split it.
    c.paint([](Vec2 p) { return cut(box(p, {0, 0}, {0.42f, 0.88f}, 0.2f), ribs(p, {-0.48f, -0.16f, 0.16f, 0.48f}, 0.25f)); });
}
void pedalBrake(SpriteCell& c) {
    c.paint([](Vec2 p) { return cut(box(p, {0, 0}, {0.8f, 0.52f}, 0.18f), ribs(p, {-0.24f, 0.0f, 0.24f}, 0.58f)); });
}
void steering(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = std::abs(glm::length(p) - 0.78f) - 0.12f;
        d = std::min(d, circle(p, {0, 0}, 0.22f));
        d = std::min(d, segment(p, {-0.72f, 0.06f}, {0.72f, 0.06f}, 0.09f));
        return std::min(d, segment(p, {0, 0}, {0, -0.72f}, 0.09f));
    });
}
void tilt(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // Only the device uses the turned point, and so leans 20 degrees clockwise; the arrows
        // keep p, and their two sweeps lie half a turn apart.
        const Vec2 q = rotate(p, 20);
        float d = cut(box(q, {0, 0}, {0.3f, 0.54f}, 0.1f), box(q, {0, 0.03f}, {0.21f, 0.38f}, 0.03f));
        d = std::min(d, arrowArc(p, {0, 0}, 0.84f, 0.07f, 10, 60));
        return std::min(d, arrowArc(p, {0, 0}, 0.84f, 0.07f, 190, 240));
    });
}
// The outline shared by both sound icons; it stays left of about 0.02 and leaves the right side to
// the waves or the cross.
float speaker(Vec2 p) {
    return polygon(p, {{-0.78f, 0.26f}, {-0.42f, 0.26f}, {-0.02f, 0.62f}, {-0.02f, -0.62f}, {-0.42f, -0.26f}, {-0.78f, -0.26f}}, 0.04f);
}
void soundOn(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = speaker(p);
        // The sweep crosses angle 0, hence the negative start.
        d = std::min(d, arc(p, {-0.02f, 0}, 0.36f, 0.08f, -45, 45));
        return std::min(d, arc(p, {-0.02f, 0}, 0.66f, 0.08f, -50, 50));
    });
}
void soundOff(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = speaker(p);
        d = std::min(d, segment(p, {0.3f, 0.26f}, {0.8f, -0.26f}, 0.08f));
        return std::min(d, segment(p, {0.3f, -0.26f}, {0.8f, 0.26f}, 0.08f));
    });
}
void music(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = circle(p, {-0.44f, -0.56f}, 0.21f);
        d = std::min(d, circle(p, {0.46f, -0.42f}, 0.21f));
        d = std::min(d, box(p, {-0.29f, 0.04f}, {0.06f, 0.6f}));
        d = std::min(d, box(p, {0.61f, 0.17f}, {0.06f, 0.59f}));
        // The beam's ends match the outer sides of the two stems, -0.35 and 0.67, and its slant
        // follows their different heights.
        return std::min(d, polygon(p, {{-0.35f, 0.5f}, {0.67f, 0.72f}, {0.67f, 0.9f}, {-0.35f, 0.68f}}));
    });
}
void trophy(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // Slices the cup's rim flat at 0.8, where the circle would go on to 0.86.
        float d = std::max(circle(p, {0, 0.3f}, 0.56f), p.y - 0.8f);
        d = std::min(d, arc(p, {-0.56f, 0.46f}, 0.22f, 0.07f, 90, 270));
        d = std::min(d, arc(p, {0.56f, 0.46f}, 0.22f, 0.07f, -90, 90));
        d = std::min(d, box(p, {0, -0.38f}, {0.09f, 0.2f}));
        d = std::min(d, box(p, {0, -0.58f}, {0.26f, 0.06f}, 0.02f));
        return std::min(d, box(p, {0, -0.74f}, {0.44f, 0.11f}, 0.05f));
    });
}
void car(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = box(p, {0, -0.12f}, {0.88f, 0.22f}, 0.12f);
        d = std::min(d, polygon(p, {{-0.48f, 0.08f}, {-0.26f, 0.48f}, {0.32f, 0.48f}, {0.58f, 0.08f}}, 0.05f));
        d = cut(d, polygon(p, {{-0.32f, 0.14f}, {-0.18f, 0.39f}, {0.02f, 0.39f}, {0.02f, 0.14f}}));
        d = cut(d, polygon(p, {{0.1f, 0.14f}, {0.1f, 0.39f}, {0.27f, 0.39f}, {0.43f, 0.14f}}));
        // Per wheel, the arch is cut first and the smaller wheel put back into it, leaving a 0.08
        // gap that separates it from the body. In the other order the cut would remove the wheel.
        for (float x : {-0.5f, 0.5f}) d = std::min(cut(d, circle(p, {x, -0.34f}, 0.27f)), circle(p, {x, -0.34f}, 0.19f));
        return d;
    });
}
void cart(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = polygon(p, {{-0.58f, 0.46f}, {0.82f, 0.46f}, {0.64f, -0.14f}, {-0.44f, -0.14f}}, 0.04f);
        d = std::min(d, segment(p, {-0.9f, 0.7f}, {-0.66f, 0.7f}, 0.07f));
        // One slanted stroke is both the handle's post and the link to the lower rail, so its ends
        // must match the strokes before and after it.
        d = std::min(d, segment(p, {-0.66f, 0.7f}, {-0.44f, -0.32f}, 0.07f));
        d = std::min(d, segment(p, {-0.44f, -0.32f}, {0.66f, -0.32f}, 0.065f));
        d = std::min(d, circle(p, {-0.3f, -0.62f}, 0.13f));
        return std::min(d, circle(p, {0.52f, -0.62f}, 0.13f));
    });
}
void video(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = box(p, {-0.16f, 0}, {0.56f, 0.44f}, 0.12f);
        d = std::min(d, polygon(p, {{0.44f, 0}, {0.9f, 0.36f}, {0.9f, -0.36f}}, 0.03f));
        // Cut after the lens is joined, though the triangle lies wholly within the body.
        return cut(d, polygon(p, {{-0.34f, 0.22f}, {0.06f, 0}, {-0.34f, -0.22f}}, 0.02f));
    });
}
void user(SpriteCell& c) {
    c.paint([](Vec2 p) {
        const float head = circle(p, {0, 0.38f}, 0.3f);
        // The shoulders are a large circle cut off flat at -0.86. Subtracting 0.09 from the head's
        // distance grows it by that much, so the cut keeps at least that gap below the head.
        const float body = cut(std::max(circle(p, {0, -0.78f}, 0.74f), -(p.y + 0.86f)), head - 0.09f);
        return std::min(head, body);
    });
}
void flag(SpriteCell& c) {
    c.paint([](Vec2 p) {
        // The holes measure 0.24 by 0.32 on steps of 0.3 by 0.38, so strips 0.06 wide hold the
        // remaining squares together.
        float cloth = box(p, {0.12f, 0.44f}, {0.6f, 0.38f}, 0.03f);
        // A chequered finish flag: every other square punched out, leaving a frame.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j)
                if ((i + j) % 2)
                    cloth = cut(cloth, box(p, {-0.33f + 0.3f * float(i), 0.63f - 0.38f * float(j)}, {0.12f, 0.16f}));
        // The pole is joined after the punching, so no hole can reach it.
        return std::min(cloth, box(p, {-0.56f, 0}, {0.06f, 0.88f}, 0.03f));
    });
}
void lightning(SpriteCell& c) {
    c.paint([](Vec2 p) {
        return polygon(p, {{0.16f, 0.9f}, {-0.52f, -0.08f}, {-0.05f, -0.08f}, {-0.2f, -0.9f}, {0.52f, 0.14f}, {0.06f, 0.14f}}, 0.02f);
    });
}
void shield(SpriteCell& c) {
    c.paint([](Vec2 p) {
        const float d = polygon(p, {{0, 0.88f}, {0.72f, 0.62f}, {0.62f, -0.15f}, {0, -0.9f}, {-0.62f, -0.15f}, {-0.72f, 0.62f}}, 0.04f);
        // Cuts a line that follows the outline from 0.15 to 0.25 inside it, leaving a rim around a
        // smaller shield.
        return cut(d, std::abs(d + 0.2f) - 0.05f);
    });
}
void speed(SpriteCell& c) {
    c.paint([](Vec2 p) {
        const Vec2 o{0, -0.15f};
        // Runs from -20 over the top to 200 degrees, which leaves the dial open at the bottom.
        float d = arc(p, o, 0.76f, 0.11f, -20, 200);
        d = std::min(d, segment(p, o, {0.38f, 0.34f}, 0.08f));
        return std::min(d, circle(p, o, 0.15f));
    });
}
void info(SpriteCell& c) {
    c.paint([](Vec2 p) {
        return cut(circle(p, {0, 0}, 0.9f), std::min(circle(p, {0, 0.42f}, 0.12f), box(p, {0, -0.15f}, {0.1f, 0.36f}, 0.04f)));
    });
}
void gift(SpriteCell& c) {
    c.paint([](Vec2 p) {
        float d = std::min(box(p, {0, -0.3f}, {0.7f, 0.5f}, 0.06f), box(p, {0, 0.36f}, {0.82f, 0.15f}, 0.05f));
        // Two upright grooves leave the ribbon standing between them, and a level one parts lid
        // from box. The bow is joined afterwards, so the grooves do not cut its loops.
        d = cut(d, box(p, {0.13f, 0}, {0.03f, 1}));
        d = cut(d, box(p, {-0.13f, 0}, {0.03f, 1}));
        d = cut(d, box(p, {0, 0.18f}, {1, 0.03f}));
        d = std::min(d, arc(p, {-0.22f, 0.68f}, 0.16f, 0.06f, 0, 360));
        return std::min(d, arc(p, {0.22f, 0.68f}, 0.16f, 0.06f, 0, 360));
    });
}
// A ring open at the top with a bar through the gap: leave the game.
void power(SpriteCell& c) {
    // 415 is 55 degrees one turn on: the sweep goes from 125 round the bottom and leaves 55 to 125
    // open for the bar.
    c.paint([](Vec2 p) { return std::min(arc(p, {0, -0.08f}, 0.62f, 0.12f, 125, 415), segment(p, {0, 0.08f}, {0, 0.78f}, 0.12f)); });
}

}  // namespace

// Builds the list on the first call and returns the same one from then on, so references to it
// stay valid. The pill has no function of its own, so callers must check for null before drawing.
// The 0.375 is a share of the whole cell and kPanelCorner's 0.75 one of half a cell: the same
// corner, so the two must change together. The shadow's 0.5 puts the slices' borders in the middle
// of the cell.
const std::vector<SpriteDrawing>& spriteDrawings() {
    // Border: 48 of 128 pixels, drawn as 24 reference units (a pill's grows to half its height).
    static const std::vector<SpriteDrawing> list = {
        {"rounded", rounded, 0.375f, 24},
        {"pill", nullptr, 0.375f, 1e6f},
        {"rounded_outline", roundedOutline, 0.375f, 24},
        {"shadow", shadow, 0.5f, 40},
        {"circle", disc},
        {"ring", ring},
        {"gradient", gradient},
        {"glow", glow},
        {"arrow_left", arrowLeft},
        {"arrow_right", arrowRight},
        {"arrow_up", arrowUp},
        {"arrow_down", arrowDown},
        {"chevron_left", chevronLeft},
        {"chevron_right", chevronRight},
        {"pause", pause},
        {"play", play},
        {"home", home},
        {"restart", restart},
        {"close", closeIcon},
        {"check", check},
        {"plus", plus},
        {"minus", minus},
        {"menu", menu},
        {"coin", coin},
        {"clock", clock},
        {"heart", heart},
        {"star", star},
        {"lock", lock},
        {"gear", gear},
        {"pedal_gas", pedalGas},
        {"pedal_brake", pedalBrake},
        {"steering", steering},
        {"tilt", tilt},
        {"sound_on", soundOn},
        {"sound_off", soundOff},
        {"music", music},
        {"trophy", trophy},
        {"car", car},
        {"cart", cart},
        {"video", video},
        {"user", user},
        {"flag", flag},
        {"lightning", lightning},
        {"shield", shield},
        {"speed", speed},
        {"info", info},
        {"gift", gift},
        {"power", power},
    };
    return list;
}

}  // namespace platform::internal
