#pragma once
// Crash dents on a mesh's vertices, and their repair. A dent pushes the vertices within a radius
// of the impact along the push, fully at the centre and fading to nothing at the radius; no
// vertex ever ends further than the maximum from where it was made. The vertices are in the
// mesh's local space; distances and pushes are in metres, the mesh's local axes scaled by its
// object's scale. The renderer hands the vertices over and takes them back (MeshFilter).
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct DentSettings {
    float radius = 0.6f;
    float maximum = 0.4f;
    bool randomize = true;  // vary each vertex's push a little, so dents look crumpled
};

class MeshDeformer {
public:
    explicit MeshDeformer(std::vector<Vec3> original, const Vec3& scale = Vec3(1));

    [[nodiscard]] const std::vector<Vec3>& vertices() const { return current_; }
    [[nodiscard]] const std::vector<Vec3>& original() const { return original_; }
    [[nodiscard]] bool damaged() const { return damaged_; }

    // `point` and `push` in metres along the mesh's axes. False when no vertex was near enough.
    bool dent(const Vec3& point, const Vec3& push, const DentSettings& settings);
    // Moves every vertex back by up to `step` metres; once all are within `snap` of where they
    // were made they go all the way. True when the mesh is whole again.
    bool repair(float step, float snap);

private:
    [[nodiscard]] float nextRandom();  // 0..1, the same sequence every run

    std::vector<Vec3> original_;
    std::vector<Vec3> current_;
    Vec3 scale_;
    std::uint32_t seed_ = 0x9e3779b9u;
    bool damaged_ = false;
};

}  // namespace platform
