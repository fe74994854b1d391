// Props for tracks and menus, painted in vertex colours (draw them with the "prop" material,
// or "gold" for coins): trees, rocks, traffic cones, barrels, tyre stacks, street lamps, the
// finish arch and the pickups.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.hpp"
#include "platform/render/mesh_library.hpp"

namespace platform {
namespace {

constexpr Color kBark{0.45f, 0.3f, 0.18f, 1};
constexpr Color kLeaves{0.24f, 0.55f, 0.26f, 1};
constexpr Color kLeavesLight{0.36f, 0.66f, 0.3f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.96f, 1};
constexpr Color kRed{0.9f, 0.16f, 0.14f, 1};
constexpr Color kOrange{1.0f, 0.48f, 0.08f, 1};
constexpr Color kDark{0.15f, 0.15f, 0.17f, 1};
constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1};

// A quarter turn takes +Y to +Z, so a cylinder built standing up ends with its flat faces looking
// along Z.
Mat4 turnedAboutX(float degrees) { return glm::rotate(Mat4(1), degrees * kDegToRad, Vec3(1, 0, 0)); }

// Origins are on the ground under the prop, except pickups, which float around their middle.
Mesh pineTree() {
    // Shapes are placed by their middle, so the spans must be worked out to overlap: trunk 0 to
    // 1.2 m, then tiers 1.1 to 2.7, 2.3 to 3.7 and 3.3 to 4.5.
    MeshBuilder b;
    b.color(kBark).cylinder({0, 0.6f, 0}, 0.18f, 1.2f, 7);
    b.color(kLeaves).frustum({0, 1.9f, 0}, 1.3f, 0.35f, 1.6f, 8);
    b.color(kLeavesLight).frustum({0, 3.0f, 0}, 1.0f, 0.2f, 1.4f, 8);
    b.color(kLeaves).frustum({0, 3.9f, 0}, 0.7f, 0, 1.2f, 8);
    return b.build();
}

Mesh roundTree() {
    MeshBuilder b;
    b.color(kBark).frustum({0, 0.9f, 0}, 0.22f, 0.14f, 1.8f, 7);
    // The crown starts at 2.6 - 1.3 = 1.3 m, below the trunk's top at 1.8, so the two stay joined.
    b.color(kLeavesLight).sphere({0, 2.6f, 0}, 1.3f, 5, 8);
    b.color(kLeaves).sphere({0.6f, 2.1f, 0.4f}, 0.8f, 4, 7);
    return b.build();
}

Mesh rock() {
    MeshBuilder b;
    b.color({0.56f, 0.56f, 0.58f, 1});
    // Set before the sphere because it applies to shapes added later. It scales the middle too:
    // the span -0.2 to 1.0 becomes -0.16 to 0.8, sinking the rock slightly into the ground.
    b.transform(glm::scale(Mat4(1), Vec3(1.3f, 0.8f, 1.0f)));
    b.sphere({0, 0.4f, 0}, 0.6f, 3, 6);
    return b.build();
}

Mesh trafficCone() {
    MeshBuilder b;
    b.color(kDark).box({0, 0.025f, 0}, {0.5f, 0.05f, 0.5f});
    // Each section begins at the height and radius where the one below ends (0.35 m at 0.15, 0.47
    // m at 0.11), so resizing one means moving those above it.
    b.color(kOrange).frustum({0, 0.2f, 0}, 0.2f, 0.15f, 0.3f, 10);
    b.color(kWhite).frustum({0, 0.41f, 0}, 0.15f, 0.11f, 0.12f, 10);
    b.color(kOrange).frustum({0, 0.59f, 0}, 0.11f, 0.02f, 0.24f, 10);
    return b.build();
}

Mesh barrel() {
    MeshBuilder b;
    b.color(kRed).cylinder({0, 0.45f, 0}, 0.3f, 0.9f, 12);
    // The bands are 1 cm wider than the body; at an equal radius the surfaces would coincide and
    // flicker.
    b.color(kDark).cylinder({0, 0.22f, 0}, 0.31f, 0.05f, 12);
    b.color(kDark).cylinder({0, 0.68f, 0}, 0.31f, 0.05f, 12);
    return b.build();
}

Mesh tyreStack() {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        // Tyres 0.28 high, placed every 0.3, leave a 2 cm gap: the second spans 0.31 to 0.59.
        b.color(kDark).cylinder({0, 0.15f + 0.3f * float(i), 0}, 0.45f, 0.28f, 12);
        b.color(i % 2 ? kRed : kWhite).cylinder({0, 0.15f + 0.3f * float(i), 0}, 0.46f, 0.06f, 12);
    }
    return b.build();
}

Mesh lampPost() {
    MeshBuilder b;
    b.color(kSteel).cylinder({0, 2.5f, 0}, 0.09f, 5, 8);
    b.color(kSteel).box({0, 4.95f, 0.6f}, {0.12f, 0.1f, 1.3f});
    b.color(kDark).box({0, 4.85f, 1.15f}, {0.4f, 0.14f, 0.6f});
    // The head's underside is at 4.78 and this panel reaches down to 4.755, so the light shows
    // from below.
    b.color({1.0f, 0.95f, 0.75f, 1}).box({0, 4.77f, 1.15f}, {0.32f, 0.03f, 0.5f});
    return b.build();
}

Mesh finishArch() {
    MeshBuilder b;  // 10 m wide, drive through along Z
    // The posts' middles are 10 m apart; their 0.8 m feet leave 9.2 m to drive through.
    for (const float x : {-5.0f, 5.0f}) {
        b.color(kWhite).box({x, 2.5f, 0}, {0.6f, 5, 0.6f});
        b.color(kRed).box({x, 0.25f, 0}, {0.8f, 0.5f, 0.8f});
    }
    b.color(kRed).box({0, 5.3f, 0}, {10.8f, 1.0f, 0.6f});
    b.color(kWhite).box({0, 5.3f, 0}, {9.0f, 0.6f, 0.64f});
    return b.build();
}

Mesh coin() {
    MeshBuilder b;  // faces along Z, 1 m across
    b.transform(turnedAboutX(90));
    b.color({1.0f, 0.82f, 0.25f, 1}).cylinder({0, 0, 0}, 0.5f, 0.1f, 16);
    b.color({1.0f, 0.92f, 0.5f, 1}).cylinder({0, 0, 0}, 0.34f, 0.14f, 16);
    return b.build();
}

Mesh clockPickup() {
    MeshBuilder b;  // a stopwatch facing along Z
    b.transform(turnedAboutX(90));
    b.color({0.2f, 0.55f, 0.95f, 1}).cylinder({0, 0, 0}, 0.5f, 0.18f, 16);
    b.color(kWhite).cylinder({0, 0, 0}, 0.4f, 0.22f, 16);
    // The button and hands are laid out upright, so the turn must end here. The hands are 0.26
    // deep against the dial's 0.22 and show on both faces.
    b.resetTransform();
    b.color({0.2f, 0.55f, 0.95f, 1}).box({0, 0.6f, 0}, {0.16f, 0.2f, 0.16f});
    b.color(kDark).box({0, 0.14f, 0}, {0.05f, 0.28f, 0.26f});
    b.color(kDark).box({0.1f, 0, 0}, {0.22f, 0.05f, 0.26f});
    return b.build();
}

Mesh healthPack() {
    MeshBuilder b;
    b.color(kWhite).box({0, 0, 0}, {0.8f, 0.5f, 0.6f});
    b.color(kRed).box({0, 0, 0}, {0.46f, 0.12f, 0.62f});  // the cross shows on the long sides
    b.color(kRed).box({0, 0, 0}, {0.12f, 0.4f, 0.62f});
    return b.build();
}

// Initialising this constant does the registering, so it must stay although nothing reads it. The
// builder functions are handed over, not finished meshes.
[[maybe_unused]] const bool propsRegistered = [] {
    registerMesh("tree_pine", pineTree);
    registerMesh("tree_round", roundTree);
    registerMesh("rock", rock);
    registerMesh("traffic_cone", trafficCone);
    registerMesh("barrel", barrel);
    registerMesh("tyre_stack", tyreStack);
    registerMesh("lamp_post", lampPost);
    registerMesh("finish_arch", finishArch);
    registerMesh("coin", coin);
    registerMesh("clock", clockPickup);
    registerMesh("health_pack", healthPack);
    return true;
}();

}  // namespace
}  // namespace platform
