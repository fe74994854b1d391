#pragma once
// Vertex access to the mesh of the MeshRenderer beside it, for effects that bend a mesh (crash
// damage). The first edit gives the object its own copy; other objects keep the shared mesh.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class MeshFilter : public Component {
public:
    // Local-space vertex positions of the mesh drawn now (empty without a MeshRenderer or mesh).
    [[nodiscard]] std::vector<Vec3> vertices() const;
    // Moves every vertex; the count must match vertices(). Normals and bounds follow.
    // False (with a warning) when it does not or there is no mesh.
    bool setVertices(const std::vector<Vec3>& positions);
    // Puts the shared, undamaged mesh back.
    void restore();
};

}  // namespace platform
