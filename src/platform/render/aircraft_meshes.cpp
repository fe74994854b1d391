// The helicopter and the small aircraft, in parts: "heli_body", "heli_glass", "heli_rotor",
// "heli_tail_rotor"; "plane_body", "plane_glass", "plane_propeller". Model space: origin on the
// ground under the body, nose towards +Z; rotors are built around their own hub.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.hpp"
#include "platform/render/mesh_library.hpp"

namespace platform {
namespace {

constexpr Color kRed{0.88f, 0.16f, 0.14f, 1};
constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1};
constexpr Color kDark{0.16f, 0.16f, 0.18f, 1};
constexpr Color kSteel{0.6f, 0.62f, 0.66f, 1};
constexpr Color kBlue{0.18f, 0.42f, 0.85f, 1};

// A quarter turn about X takes +Y to +Z, so an upright cylinder comes to lie along the nose axis.
Mat4 alongZ() { return glm::rotate(Mat4(1), kPi / 2, Vec3(1, 0, 0)); }
Mat4 alongX() { return glm::rotate(Mat4(1), kPi / 2, Vec3(0, 0, 1)); }

// A block between two upright rectangles (width, y0, y1) at z0 and z1: booms and fuselages.
void tube(MeshBuilder& b, float z0, float w0, float y00, float y01, float z1, float w1, float y10, float y11) {
    // The lower four corners go round the block and the upper four repeat that order, so corner n
    // + 4 stands straight above corner n.
    b.block({Vec3(-w0 / 2, y00, z0), Vec3(w0 / 2, y00, z0), Vec3(w1 / 2, y10, z1), Vec3(-w1 / 2, y10, z1),
             Vec3(-w0 / 2, y01, z0), Vec3(w0 / 2, y01, z0), Vec3(w1 / 2, y11, z1), Vec3(-w1 / 2, y11, z1)});
}

Mesh heliBody() {
    MeshBuilder b;
    b.color(kRed);
    b.taperedBox({1.7f, 3.2f}, {1.6f, 2.6f}, 0.8f, 2.4f, {0, 0.3f});
    tube(b, -1.3f, 0.7f, 1.6f, 2.4f, -6.0f, 0.25f, 2.15f, 2.45f);
    b.block({Vec3(-0.05f, 2.2f, -6.3f), Vec3(0.05f, 2.2f, -6.3f), Vec3(0.05f, 2.2f, -5.7f), Vec3(-0.05f, 2.2f, -5.7f),
             Vec3(-0.05f, 3.4f, -6.4f), Vec3(0.05f, 3.4f, -6.4f), Vec3(0.05f, 3.4f, -6.0f), Vec3(-0.05f, 3.4f, -6.0f)});
    b.color(kWhite);
    b.box({0, 2.65f, -0.3f}, {1.0f, 0.5f, 1.6f});
    b.box({0, 2.3f, -5.2f}, {1.8f, 0.08f, 0.5f});
    // The stripes are centred at 0.86, just outside the hull's half width of 0.85 at its base, so
    // they show in front of its sides.
    b.box({-0.86f, 1.4f, 0.3f}, {0.02f, 0.25f, 3.0f});
    b.box({0.86f, 1.4f, 0.3f}, {0.02f, 0.25f, 3.0f});
    b.color(kDark);
    // The mast is centred at 3.05 and 0.5 tall, so it ends at 3.3, the height at which
    // AircraftModel::build hangs the rotor. Move both together.
    b.cylinder({0, 3.05f, 0}, 0.1f, 0.5f, 8);
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-0.8f, 1.0f}) b.box({x * 0.9f, 0.45f, z}, {0.08f, 0.75f, 0.08f});
        // The right-hand matrix acts first: the cylinder is laid along Z at the origin, then
        // carried out to its side.
        b.transform(glm::translate(Mat4(1), Vec3(x, 0.08f, 0.2f)) * alongZ());
        b.cylinder({0, 0, 0}, 0.07f, 3.6f, 8);
        // Without the reset, the second side's struts would be built turned and shifted by the
        // first side's transform.
        b.resetTransform();
    }
    return b.build();
}

Mesh heliGlass() {
    MeshBuilder b;
    b.taperedBox({1.52f, 1.1f}, {1.1f, 0.5f}, 1.0f, 2.25f, {0, 2.3f}, {0, -0.25f});
    return b.build();
}

// The hub sits at the origin because the part is spun about its own Y axis; an offset here would
// make the rotor swing round in a circle.
Mesh heliRotor() {
    MeshBuilder b;
    b.color(kDark).cylinder({0, 0, 0}, 0.22f, 0.2f, 8);
    b.color(kDark).box({0, 0.05f, 0}, {9.0f, 0.05f, 0.32f});
    b.color(kDark).box({0, 0.05f, 0}, {0.32f, 0.05f, 9.0f});
    // The blades reach 4.5 each way, and these marks cover 4.1 to 4.5. They rise to 0.09 against
    // the blade's 0.075, so they lie visibly on top. Only the pair along X is marked.
    b.color(kWhite).box({4.3f, 0.08f, 0}, {0.4f, 0.02f, 0.33f});
    b.color(kWhite).box({-4.3f, 0.08f, 0}, {0.4f, 0.02f, 0.33f});
    return b.build();
}

Mesh heliTailRotor() {
    MeshBuilder b;  // turns about X
    b.color(kDark).box({0, 0, 0}, {0.04f, 1.5f, 0.16f});
    b.color(kDark).box({0, 0, 0}, {0.04f, 0.16f, 1.5f});
    // The transform comes after the blades, so it turns the hub alone.
    b.color(kSteel).transform(alongX()).cylinder({0, 0, 0}, 0.08f, 0.12f, 8);
    return b.build();
}

Mesh planeBody() {
    MeshBuilder b;
    b.color(kWhite);
    // This piece and the next share the cross-section at z = 1.0 (1.1 wide, from 0.9 to 2.05
    // high). Change it in both calls, or a step appears in the fuselage.
    tube(b, -3.6f, 0.3f, 1.6f, 2.0f, 1.0f, 1.1f, 0.9f, 2.05f);
    tube(b, 1.0f, 1.1f, 0.9f, 2.05f, 2.6f, 0.7f, 1.1f, 1.7f);
    b.box({0, 1.25f, 0.4f}, {10.0f, 0.14f, 1.5f});
    b.box({0, 1.85f, -3.3f}, {3.4f, 0.1f, 0.8f});
    b.color(kBlue);
    tube(b, -2.5f, 1.12f, 1.3f, 1.45f, 1.0f, 1.12f, 1.3f, 1.45f);
    b.block({Vec3(-0.05f, 1.95f, -3.75f), Vec3(0.05f, 1.95f, -3.75f), Vec3(0.05f, 1.95f, -2.8f), Vec3(-0.05f, 1.95f, -2.8f),
             Vec3(-0.05f, 3.0f, -3.8f), Vec3(0.05f, 3.0f, -3.8f), Vec3(0.05f, 3.0f, -3.35f), Vec3(-0.05f, 3.0f, -3.35f)});
    b.color(kRed);
    // The wing tips are 0.02 thicker and 0.02 deeper than the wing, so the red stands 0.01 proud
    // of the white above, below, in front and behind.
    b.box({-4.8f, 1.25f, 0.4f}, {0.4f, 0.16f, 1.52f});
    b.box({4.8f, 1.25f, 0.4f}, {0.4f, 0.16f, 1.52f});
    b.color(kDark);
    for (const float x : {-1.0f, 1.0f}) {
        b.box({x * 0.9f, 0.65f, 0.9f}, {0.08f, 0.8f, 0.08f});
        // Wheel centres are as high as the wheels' radius, 0.25 here and 0.12 at the tail, which
        // puts the tyres on the ground at y = 0.
        b.transform(glm::translate(Mat4(1), Vec3(x, 0.25f, 0.9f)) * alongX());
        b.cylinder({0, 0, 0}, 0.25f, 0.16f, 10);
        b.resetTransform();
    }
    b.box({0, 0.6f, -3.3f}, {0.06f, 0.9f, 0.06f});
    b.transform(glm::translate(Mat4(1), Vec3(0, 0.12f, -3.3f)) * alongX());
    b.cylinder({0, 0, 0}, 0.12f, 0.08f, 8);
    return b.build();
}

Mesh planeGlass() {
    MeshBuilder b;
    // The canopy starts at 2.0, slightly below the fuselage top of about 2.03 to 2.05 there, so no
    // gap shows under the glass.
    b.taperedBox({0.9f, 1.6f}, {0.6f, 0.9f}, 2.0f, 2.45f, {0, 0.3f});
    return b.build();
}

Mesh planePropeller() {
    MeshBuilder b;  // turns about Z
    b.color(kRed).transform(alongZ() * glm::rotate(Mat4(1), kPi, Vec3(1, 0, 0)));
    b.frustum({0, -0.2f, 0}, 0.22f, 0, 0.4f, 10);
    // The blade is placed in plain coordinates: 2.2 tall and thin along Z, the axis it turns
    // about.
    b.resetTransform();
    b.color(kDark).box({0, 0, -0.05f}, {0.14f, 2.2f, 0.04f});
    return b.build();
}

// Initialising this constant runs the registrations during static initialisation. It hands over
// the builder functions, not finished meshes. The names must match those that AircraftModel::build
// gives to its parts.
[[maybe_unused]] const bool aircraftRegistered = [] {
    registerMesh("heli_body", heliBody);
    registerMesh("heli_glass", heliGlass);
    registerMesh("heli_rotor", heliRotor);
    registerMesh("heli_tail_rotor", heliTailRotor);
    registerMesh("plane_body", planeBody);
    registerMesh("plane_glass", planeGlass);
    registerMesh("plane_propeller", planePropeller);
    return true;
}();

}  // namespace
}  // namespace platform
