/*
 * Paints the built-in textures pixel by pixel from small shading functions and looks them up by
 * name. Each maker passes a function of the pixel centre to paint(), which turns its colour into
 * bytes; noise, line and band helpers supply the patterns. findProceduralTexture() runs a maker on
 * the first request for its name and keeps the image.
 */
#include "platform/render/procedural_texture.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/math.hpp"

namespace platform {
namespace {

// Mixes a lattice point and a seed into a repeatable value from 0 to 1. The arithmetic is unsigned
// because it is meant to wrap, which would be undefined for int.
float hash(int x, int y, int seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Value noise on a lattice of `period` cells that wraps, so the texture tiles.
float tileNoise(float x, float y, int period, int seed) {
    // floor, unlike a cast, also rounds negative coordinates down, so the fractions stay between 0
    // and 1.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // The second modulo handles negative indices: with a period of 16, cell -1 becomes 15 and cell
    // 16 becomes 0, so opposite edges share lattice values.
    auto at = [&](int i, int j) { return hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    // Smoothstep weights have zero slope at the lattice points, which hides creases between cells.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return lerp(lerp(at(x0, y0), at(x0 + 1, y0), sx), lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
}

// Octaves of noise over a texture of `size` pixels; u, v in pixels.
float fbm(float u, float v, int size, int baseCells, int octaves, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    // Each octave doubles the cell count and halves the weight. The count stays whole, so every
    // octave still wraps at the texture's edge.
    for (int o = 0, cells = baseCells; o < octaves; ++o, cells *= 2, amp *= 0.5f) {
        sum += amp * tileNoise(u / float(size) * float(cells), v / float(size) * float(cells), cells, seed + o);
        norm += amp;
    }
    // Dividing by the total weight keeps the result in 0..1 for any number of octaves; two of them
    // weigh 0.5 + 0.25 = 0.75.
    return sum / norm;
}

using Shade = std::function<Vec4(float u, float v)>;  // pixel centre in pixels -> colour 0..1

TextureImage paint(int size, const Shade& shade) {
    TextureImage img{size, size, std::vector<std::uint8_t>(size_t(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Shades may overshoot 1, as water's ripples do, and converting an out-of-range float
            // to a byte is undefined, so the clamp must come first. Adding 0.5 below rounds to the
            // nearest byte: 0.5 becomes 128.
            const Vec4 c = glm::clamp(shade(float(x) + 0.5f, float(y) + 0.5f), Vec4(0), Vec4(1));
            for (int k = 0; k < 4; ++k) img.rgba[(size_t(y) * size + x) * 4 + k] = std::uint8_t(c[k] * 255.0f + 0.5f);
        }
    return img;
}

Vec4 rgb(float r, float g, float b) { return {r, g, b, 1}; }

// Distance in pixels from u to the nearest line at `at` (wrapping at size).
float lineDistance(float u, float at, int size) {
    // Shifting by one and a half sizes keeps fmod's argument positive and puts the line at the
    // middle of the range. For u = 255.5, at = 0 and size 256, 639.5 wraps to 127.5, and taking
    // off 128 leaves a distance of 0.5.
    const float d = std::fabs(std::fmod(u - at + float(size) * 1.5f, float(size)) - float(size) * 0.5f);
    return d;
}

// Coverage of a line with a one-pixel soft edge: for a half width of 2.5 it is 1 up to distance 2,
// 0.5 at 2.5 and 0 from 3.
float band(float distance, float halfWidth) { return clamp01(halfWidth + 0.5f - distance); }

TextureImage asphalt() {
    constexpr int n = 256;  // 8 m: a lane of road
    return paint(n, [](float u, float v) {
        const float grain = fbm(u, v, n, 16, 4, 11);
        const float speck = hash(int(u), int(v), 3) > 0.93f ? 0.06f : 0.0f;
        Vec4 c = rgb(0.27f, 0.28f, 0.31f) * (0.82f + 0.3f * grain) + Vec4(speck, speck, speck, 0);
        // Scaling the colour scaled its alpha as well, so it is set back to opaque.
        c.a = 1;
        // The line lies on the texture's side edge, half on each side, and becomes whole where two
        // tiles meet. Dashes run 72 pixels out of every 128, a period that divides the height and
        // so tiles.
        const float dash = std::fmod(v, 128.0f) < 72.0f ? band(lineDistance(u, 0, n), 2.5f) : 0.0f;  // centre line
        const float edge = band(lineDistance(u, 128, n), 2.0f);                                       // lane edge
        const float paintWear = 0.85f + 0.15f * fbm(u, v, n, 32, 2, 5);
        c = glm::mix(c, rgb(0.96f, 0.96f, 0.92f) * paintWear, dash);
        c = glm::mix(c, rgb(1.0f, 0.82f, 0.25f) * paintWear, edge);
        return c;
    });
}

TextureImage grass() {
    constexpr int n = 256;
    return paint(n, [](float u, float v) {
        const float patches = fbm(u, v, n, 4, 3, 21);
        const float blades = fbm(u, v, n, 64, 2, 23);
        Vec4 c = glm::mix(rgb(0.33f, 0.56f, 0.22f), rgb(0.52f, 0.72f, 0.3f), patches);
        c *= 0.82f + 0.3f * blades;
        c.a = 1;
        return c;
    });
}

TextureImage dirt() {
    constexpr int n = 256;
    return paint(n, [](float u, float v) {
        const float f = fbm(u, v, n, 8, 4, 31);
        // Dividing by 3 gives the pixels of a 3 by 3 block the same hash, so a pebble covers a
        // block; about one block in twenty gets one.
        const float pebble = hash(int(u / 3), int(v / 3), 33) > 0.95f ? 0.1f : 0.0f;
        Vec4 c = glm::mix(rgb(0.55f, 0.4f, 0.26f), rgb(0.7f, 0.54f, 0.36f), f) + Vec4(pebble, pebble, pebble, 0);
        c.a = 1;
        return c;
    });
}

TextureImage concrete() {
    constexpr int n = 256;  // 4 m, panels of 2 m
    return paint(n, [](float u, float v) {
        const float f = fbm(u, v, n, 16, 4, 41);
        Vec4 c = rgb(0.74f, 0.75f, 0.77f) * (0.9f + 0.15f * f);
        // A wrap size of 128 repeats the joint twice across the texture. The pixels on either
        // side, at distance 0.5, get 0.6 coverage and the next ones none.
        const float joint = std::max(band(lineDistance(u, 0, 128), 0.6f), band(lineDistance(v, 0, 128), 0.6f));
        c = glm::mix(c, rgb(0.55f, 0.56f, 0.58f), joint);
        c.a = 1;
        return c;
    });
}

TextureImage checker() {
    constexpr int n = 128;  // 2 m, squares of 1 m
    return paint(n, [](float u, float v) {
        const bool light = (int(u / 64) + int(v / 64)) % 2 == 0;
        return light ? rgb(0.96f, 0.96f, 0.96f) : rgb(0.1f, 0.1f, 0.12f);
    });
}

TextureImage stripes() {
    constexpr int n = 128;  // 2 m, four diagonal stripes
    return paint(n, [](float u, float v) {
        // Constant along diagonals, with a period of 64 that divides the texture size, so stripes
        // continue across tiles. The first 32 of each period are yellow.
        const float t = std::fmod(u + v, 64.0f);
        const float yellow = clamp01(std::min(t, 32.0f - t) + 0.5f);  // anti-aliased stripe edge
        return glm::mix(rgb(0.12f, 0.12f, 0.14f), rgb(1.0f, 0.8f, 0.1f), t < 32.0f ? yellow : 0.0f);
    });
}

TextureImage ramp() {
    constexpr int n = 128;  // 4 m: chevrons pointing forward (+Z, up the texture)
    return paint(n, [](float u, float v) {
        const float grain = fbm(u, v, n, 16, 3, 51);
        Vec4 c = rgb(0.98f, 0.55f, 0.12f) * (0.9f + 0.15f * grain);
        const float x = std::fabs(u - 64.0f);
        // The sideways distance bends each stripe into a chevron: at 40 pixels from the middle the
        // arm sits 24 pixels lower in v than the tip. The 64-pixel period fits the texture twice.
        const float chevron = std::fmod(v + x * 0.6f + 128.0f, 64.0f);
        const float mark = x < 40.0f ? clamp01(std::min(chevron, 18.0f - chevron) + 0.5f) : 0.0f;
        c = glm::mix(c, rgb(1, 0.97f, 0.9f), chevron < 18.0f ? mark : 0.0f);
        c.a = 1;
        return c;
    });
}

TextureImage water() {
    constexpr int n = 256;
    return paint(n, [](float u, float v) {
        const float w = fbm(u, v, n, 8, 3, 61);
        // Bright lines follow the contour where the noise is 0.5. They fade to nothing at 0.125
        // away, and the cube narrows them: halfway out only 0.125 is left.
        const float ripple = std::pow(clamp01(1 - std::fabs(w - 0.5f) * 8), 3.0f);
        Vec4 c = glm::mix(rgb(0.12f, 0.45f, 0.72f), rgb(0.2f, 0.6f, 0.85f), w) + Vec4(ripple * 0.35f);
        c.a = 1;
        return c;
    });
}

TextureImage particle() {
    constexpr int n = 64;
    return paint(n, [](float u, float v) {
        // The centre maps to 0 and the middle of each side to 1, so alpha reaches zero before the
        // corners and the square outline stays hidden.
        const float r = glm::length(Vec2(u, v) / float(n) * 2.0f - 1.0f);
        const float a = std::pow(clamp01(1 - r), 1.6f);
        return Vec4(1, 1, 1, a);
    });
}

TextureImage flare() {
    constexpr int n = 128;
    return paint(n, [](float u, float v) {
        const Vec2 p = Vec2(u, v) / float(n) * 2.0f - 1.0f;
        const float r = glm::length(p);
        const float core = std::pow(clamp01(1 - r), 3.0f);
        // A horizontal streak and a vertical one at half strength, each gone 1/14 from its axis,
        // about 4.6 pixels. The 1 - r factor ends both at the rim.
        const float streak = clamp01(1 - r) * (std::pow(clamp01(1 - std::fabs(p.y) * 14), 2.0f) +
                                               0.5f * std::pow(clamp01(1 - std::fabs(p.x) * 14), 2.0f));
        return Vec4(1, 1, 1, clamp01(core + streak));
    });
}

TextureImage white() { return paint(4, [](float, float) { return rgb(1, 1, 1); }); }

const std::map<std::string_view, TextureImage (*)()>& makers() {
    static const std::map<std::string_view, TextureImage (*)()> table = {
        {"white", white},   {"asphalt", asphalt}, {"grass", grass},       {"dirt", dirt},
        {"concrete", concrete}, {"checker", checker}, {"stripes", stripes}, {"ramp", ramp},
        {"water", water},   {"particle", particle}, {"flare", flare},
    };
    return table;
}

}  // namespace

const TextureImage* findProceduralTexture(std::string_view name) {
    static std::map<std::string_view, std::unique_ptr<TextureImage>> made;
    if (auto it = made.find(name); it != made.end()) return it->second.get();
    const auto maker = makers().find(name);
    if (maker == makers().end()) return nullptr;
    // The key is the table's own name, which views a string literal; the caller's view might not
    // outlive the call. Images are never removed, so the returned pointer stays good until static
    // destruction.
    return made.emplace(maker->first, std::make_unique<TextureImage>(maker->second())).first->second.get();
}

}  // namespace platform
