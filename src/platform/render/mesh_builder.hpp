#pragma once
// Builds flat-shaded low-poly meshes from primitives. Every shape is placed through the current
// transform and painted in the current colour, so a car or a tree is a few calls.
#include <array>

#include "platform/core/math.hpp"
#include "platform/render/mesh.hpp"

namespace platform {

class MeshBuilder {
public:
    MeshBuilder& color(const Color& c) {
        color_ = c;
        return *this;
    }
    // Applies to every shape added afterwards (positions and normals).
    MeshBuilder& transform(const Mat4& m);
    MeshBuilder& resetTransform() { return transform(Mat4(1)); }

    // Faces, front side towards `outward`; the winding is fixed up from it.
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua = {0, 0}, Vec2 ub = {1, 0}, Vec2 uc = {1, 1});
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);

    // Shapes around `center`. Round shapes stand on the Y axis.
    void box(Vec3 center, Vec3 size);
    // Any six-sided block from its corners: bottom four, then top four, each going
    // (-x,-z), (+x,-z), (+x,+z), (-x,+z). Car bodies and tapered cabins are made of these.
    void block(const std::array<Vec3, 8>& corners);
    // A block whose top is `topSize` (x, z) and shifted by `topShift` (x, z) over a bottom of
    // `bottomSize`; `y0`, `y1` are the bottom and top heights.
    void taperedBox(Vec2 bottomSize, Vec2 topSize, float y0, float y1, Vec2 center = {0, 0}, Vec2 topShift = {0, 0});
    // A ramp: its slope rises along +Z from the front bottom edge to the full height at the back.
    void wedge(Vec3 center, Vec3 size);
    // A curved ramp: flat at the front, rising to vertical at the back (a quarter ellipse).
    void quarterPipe(Vec3 center, Vec3 size, int segments = 10);
    void cylinder(Vec3 center, float radius, float height, int segments = 16);
    // A cylinder narrowing from `bottomRadius` to `topRadius` (0: a cone).
    void frustum(Vec3 center, float bottomRadius, float topRadius, float height, int segments = 16);
    void sphere(Vec3 center, float radius, int rings = 8, int segments = 12);
    // Total height includes the two round ends.
    void capsule(Vec3 center, float radius, float height, int rings = 4, int segments = 12);
    // Facing +Y.
    void plane(Vec3 center, Vec2 size);

    [[nodiscard]] Mesh build();

private:
    void emit(const Vec3& p, const Vec3& n, const Vec2& uv);
    void ring(Vec3 center, float radiusBottom, float radiusTop, float yBottom, float yTop, int segments,
              bool capBottom, bool capTop);

    Mesh mesh_;
    Color color_;
    Mat4 transform_{1};
    glm::mat3 normalMatrix_{1};
};

}  // namespace platform
