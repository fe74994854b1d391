/*
 * Assembles low-poly meshes from basic solids, all appended to one growing mesh. The shapes reduce
 * to triangle() and quad(), which fix the winding from an outward direction and send each corner
 * through emit(), where the current transform and colour are baked in. Faces share no vertices, so
 * edges stay hard. build() hands the mesh over and leaves the builder empty, with its transform
 * and colour still set.
 */
#include "platform/render/mesh_builder.hpp"

#include <cmath>

namespace platform {

// Replaces the previous transform rather than adding to it, and affects only the vertices emitted
// afterwards.
MeshBuilder& MeshBuilder::transform(const Mat4& m) {
    transform_ = m;
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // takes the direction (1,1,0) to (0.5,1,0). The matrix must be invertible, so no axis may be
    // scaled to zero.
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(m)));
    return *this;
}

void MeshBuilder::emit(const Vec3& p, const Vec3& n, const Vec2& uv) {
    mesh_.vertices.push_back({Vec3(transform_ * Vec4(p, 1)), glm::normalize(normalMatrix_ * n), uv, color_});
}

// Callers may give the corners in either order. For (0,0,0), (1,0,0), (0,1,0) with outward +z, the
// cross product is +z, so b and c trade places along with their UVs. outward can have any length
// but zero.
void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc) {
    // Left-handed world: seen from the front, (b-a)x(c-a) points away from the viewer.
    if (glm::dot(glm::cross(b - a, c - a), outward) > 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    const Vec3 n = glm::normalize(outward);
    const auto base = std::uint32_t(mesh_.vertices.size());
    emit(a, n, ua);
    emit(b, n, ub);
    emit(c, n, uc);
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

// The corners must run round the edge in order, since only a, b and c decide the winding. Swapping
// b with d reverses the loop but keeps a-c as the diagonal that both triangles share.
void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    Vec2 ua{0, 0}, ub{1, 0}, uc{1, 1}, ud{0, 1};
    if (glm::dot(glm::cross(b - a, c - a), outward) > 0) {
        std::swap(b, d);
        std::swap(ub, ud);
    }
    const Vec3 n = glm::normalize(outward);
    const auto base = std::uint32_t(mesh_.vertices.size());
    emit(a, n, ua);
    emit(b, n, ub);
    emit(c, n, uc);
    emit(d, n, ud);
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::box(Vec3 c, Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Maps signs to corners: for size (2,4,6) about the origin, p(1,1,1) is (1,2,3).
    auto p = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
    quad(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), {0, 1, 0});      // top
    quad(p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), p(-1, -1, -1), {0, -1, 0});  // bottom
    quad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), {0, 0, -1});  // front
    quad(p(1, -1, 1), p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), {0, 0, 1});       // back
    quad(p(-1, -1, 1), p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), {-1, 0, 0});  // left
    quad(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), p(1, 1, -1), {1, 0, 0});       // right
}

// Corners 0 to 3 go round the bottom from (-x,-z) by way of (+x,-z), and 4 to 7 lie above them in
// the same order. Outward is judged from the centroid, so the shape should be convex or close to
// it.
void MeshBuilder::block(const std::array<Vec3, 8>& k) {
    Vec3 centroid(0);
    for (const Vec3& p : k) centroid += p / 8.0f;
    // Each side as two triangles with their own normals, so a twisted side still shades right.
    auto side = [&](int a, int b, int c, int d) {
        const Vec3 mid = (k[a] + k[b] + k[c] + k[d]) / 4.0f;
        auto half = [&](int i, int j, int l) {
            Vec3 n = glm::cross(k[j] - k[i], k[l] - k[i]);
            if (glm::length(n) < 1e-9f) return;  // a corner pinched to a point
            // The cross product's sign depends on the corner order, so it is turned to point away
            // from the centroid.
            if (glm::dot(n, mid - centroid) < 0) n = -n;
            triangle(k[i], k[j], k[l], n);
        };
        half(a, b, c);
        half(a, c, d);
    };
    side(0, 1, 2, 3);  // bottom
    side(4, 5, 6, 7);  // top
    side(0, 1, 5, 4);  // front (-z)
    side(2, 3, 7, 6);  // back (+z)
    side(3, 0, 4, 7);  // left
    side(1, 2, 6, 5);  // right
}

void MeshBuilder::taperedBox(Vec2 bottom, Vec2 top, float y0, float y1, Vec2 c, Vec2 shift) {
    // Only the top moves with shift: widths 2 below and 1 above with an x shift of 0.5 give a
    // bottom from -1 to 1 and a top from 0 to 1, around c.
    const Vec2 b = bottom * 0.5f, t = top * 0.5f, tc = c + shift;
    block({Vec3(c.x - b.x, y0, c.y - b.y), Vec3(c.x + b.x, y0, c.y - b.y), Vec3(c.x + b.x, y0, c.y + b.y),
           Vec3(c.x - b.x, y0, c.y + b.y), Vec3(tc.x - t.x, y1, tc.y - t.y), Vec3(tc.x + t.x, y1, tc.y - t.y),
           Vec3(tc.x + t.x, y1, tc.y + t.y), Vec3(tc.x - t.x, y1, tc.y + t.y)});
}

void MeshBuilder::wedge(Vec3 c, Vec3 size) {
    const Vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return c + Vec3(x * h.x, y * h.y, z * h.z); };
    // The slope climbs along (0, size.y, size.z), and this vector is perpendicular to it: size
    // (2,3,4) gives (0, 0.8, -0.6), up and towards the front.
    const Vec3 slopeNormal = glm::normalize(Vec3(0, size.z, -size.y));
    quad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, 1), p(-1, 1, 1), slopeNormal);
    quad(p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), p(-1, -1, -1), {0, -1, 0});
    quad(p(1, -1, 1), p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), {0, 0, 1});
    triangle(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), {-1, 0, 0}, {0, 0}, {1, 0}, {1, 1});
    triangle(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), {1, 0, 0}, {0, 0}, {1, 0}, {1, 1});
}

// Sweeps a quarter ellipse from the front bottom edge to the back top edge as flat strips, then
// closes the sides, bottom and back. segments must be at least 1.
void MeshBuilder::quarterPipe(Vec3 c, Vec3 size, int segments) {
    const Vec3 h = size * 0.5f;
    auto curve = [&](int i) {  // t from 0 (floor, front) to 90 degrees (wall, back)
        const float t = float(i) / float(segments) * kPi * 0.5f;
        return Vec2(-h.z + size.z * std::sin(t), -h.y + size.y * (1 - std::cos(t)));  // (z, y)
    };
    const Vec2 corner(h.z, -h.y);  // back bottom: every point of the curve is seen from here
    for (int i = 0; i < segments; ++i) {
        // These points hold z in x and height in y, which is why the components are swapped when
        // the 3D corners are built below.
        const Vec2 a = curve(i), b = curve(i + 1);
        const Vec2 mid = (a + b) * 0.5f;
        // The surface faces the centre of the ellipse (front top): minus its gradient there.
        const Vec3 inward =
            glm::normalize(Vec3(0, (h.y - mid.y) / (size.y * size.y), (-h.z - mid.x) / (size.z * size.z)));
        quad(c + Vec3(-h.x, a.y, a.x), c + Vec3(h.x, a.y, a.x), c + Vec3(h.x, b.y, b.x), c + Vec3(-h.x, b.y, b.x),
             inward);
        // Each side wall is a fan of thin triangles from the back bottom corner, one for each
        // strip.
        for (const float side : {-1.0f, 1.0f})
            triangle(c + Vec3(side * h.x, corner.y, corner.x), c + Vec3(side * h.x, a.y, a.x),
                     c + Vec3(side * h.x, b.y, b.x), {side, 0, 0});
    }
    quad(c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z), c + Vec3(h.x, -h.y, -h.z), c + Vec3(-h.x, -h.y, -h.z),
         {0, -1, 0});
    quad(c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z), c + Vec3(h.x, h.y, h.z), c + Vec3(-h.x, h.y, h.z),
         {0, 0, 1});
}

// The shared band behind the round shapes: r0 is the radius at y0 and r1 the radius at y1, both
// heights relative to c. y1 should be above y0 for the slope to tilt the normals correctly.
void MeshBuilder::ring(Vec3 c, float r0, float r1, float y0, float y1, int segments, bool capBottom, bool capTop) {
    // How far the normal tilts up for each unit outwards: radii 2 and 1 over a height of 1 give 1,
    // or 45 degrees. The floor avoids dividing by zero on a flat band.
    const float slope = (r0 - r1) / std::max(1e-6f, y1 - y0);
    for (int i = 0; i < segments; ++i) {
        const float a0 = float(i) / float(segments) * 2 * kPi, a1 = float(i + 1) / float(segments) * 2 * kPi;
        const Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        const Vec3 mid = glm::normalize(d0 + d1);
        const Vec3 outward = glm::normalize(mid + Vec3(0, slope, 0));
        const Vec3 b0 = c + d0 * r0 + Vec3(0, y0, 0), b1 = c + d1 * r0 + Vec3(0, y0, 0);
        const Vec3 t0 = c + d0 * r1 + Vec3(0, y1, 0), t1 = c + d1 * r1 + Vec3(0, y1, 0);
        // An end with no radius is a point, so the band becomes a cone of single triangles. A quad
        // there would have two equal corners, and with r0 at zero its winding test would have no
        // direction to go by.
        if (r1 <= 1e-6f) triangle(b0, b1, t0, outward);
        else if (r0 <= 1e-6f) triangle(b0, t0, t1, outward);
        else quad(b0, b1, t1, t0, outward);
        if (capTop && r1 > 1e-6f) triangle(c + Vec3(0, y1, 0), t0, t1, {0, 1, 0});
        if (capBottom && r0 > 1e-6f) triangle(c + Vec3(0, y0, 0), b0, b1, {0, -1, 0});
    }
}

void MeshBuilder::cylinder(Vec3 c, float radius, float height, int segments) {
    ring(c, radius, radius, -height / 2, height / 2, segments, true, true);
}

void MeshBuilder::frustum(Vec3 c, float bottomRadius, float topRadius, float height, int segments) {
    ring(c, bottomRadius, topRadius, -height / 2, height / 2, segments, true, true);
}

void MeshBuilder::sphere(Vec3 c, float radius, int rings, int segments) {
    // Bands of latitude, each a narrowing ring: the facets of a low-poly ball.
    for (int i = 0; i < rings; ++i) {
        // Latitude runs from -90 to 90 degrees. With a radius of 1, the cosine at the poles is
        // within rounding of zero, under ring()'s threshold, so the end bands close as triangles.
        const float p0 = -kPi / 2 + kPi * float(i) / float(rings), p1 = -kPi / 2 + kPi * float(i + 1) / float(rings);
        ring(c, radius * std::cos(p0), radius * std::cos(p1), radius * std::sin(p0), radius * std::sin(p1), segments,
             false, false);
    }
}

void MeshBuilder::capsule(Vec3 c, float radius, float height, int rings, int segments) {
    // height includes the round ends: height 2 with radius 0.5 leaves a straight part from -0.5 to
    // 0.5 and tips at -1 and 1. If height is no more than twice the radius, half is 0 and the
    // result is a sphere.
    const float half = std::max(0.0f, height / 2 - radius);
    for (int i = 0; i < rings; ++i) {  // the two round ends, a quarter circle each
        const float p0 = kPi / 2 * float(i) / float(rings), p1 = kPi / 2 * float(i + 1) / float(rings);
        ring(c, radius * std::cos(p0), radius * std::cos(p1), half + radius * std::sin(p0), half + radius * std::sin(p1),
             segments, false, false);
        // The lower end mirrors the upper one, with the radii swapped so that the band still runs
        // from its lower edge to its higher one.
        ring(c, radius * std::cos(p1), radius * std::cos(p0), -half - radius * std::sin(p1),
             -half - radius * std::sin(p0), segments, false, false);
    }
    if (half > 0) ring(c, radius, radius, -half, half, segments, false, false);
}

// A single face pointing up, with no underside; size.y is its extent along z.
void MeshBuilder::plane(Vec3 c, Vec2 size) {
    const Vec2 h = size * 0.5f;
    quad(c + Vec3(-h.x, 0, -h.y), c + Vec3(h.x, 0, -h.y), c + Vec3(h.x, 0, h.y), c + Vec3(-h.x, 0, h.y), {0, 1, 0});
}

Mesh MeshBuilder::build() {
    mesh_.recalculateBounds();
    Mesh out = std::move(mesh_);
    // A moved-from mesh has no guaranteed contents, so it is reset before the builder is used
    // again.
    mesh_ = {};
    return out;
}

}  // namespace platform
