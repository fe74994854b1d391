/*
 * Holds the shapes and measures of the cars in one table and registers their meshes from it. Each
 * row joins a CarDesign with three functions that add the body, cabin and lights to a MeshBuilder;
 * the wheel is one unit mesh shared by all. Registration runs during static initialisation and
 * walks the table, while carDesign gives other code the measures of the same row. The shapes and
 * the measures are separate numbers that describe the same car, so a change to one often needs the
 * other.
 */
#include "platform/render/car_designs.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_builder.hpp"
#include "platform/render/mesh_library.hpp"

namespace platform {
namespace {

constexpr Color kTrim{0.14f, 0.14f, 0.16f, 1};
constexpr Color kChrome{0.82f, 0.84f, 0.87f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.96f, 1};
constexpr Color kHeadlamp{1.0f, 0.97f, 0.82f, 1};
constexpr Color kTaillamp{1.0f, 0.12f, 0.08f, 1};
constexpr Color kAmber{1.0f, 0.78f, 0.2f, 1};

// A slab whose top slopes along z: a hood or a boot lid. Heights are at z0 and z1.
void slab(MeshBuilder& b, float halfWidth, float z0, float z1, float bottom, float top0, float top1, float x = 0) {
    // Only the top is drawn in, by this much on each side: a half width of 0.9 becomes 0.87 at the
    // top. A slab needs a half width above 0.03, or its top edges would cross.
    const float inset = 0.03f;  // rounded-off top edges
    b.block({Vec3(x - halfWidth, bottom, z0), Vec3(x + halfWidth, bottom, z0), Vec3(x + halfWidth, bottom, z1),
             Vec3(x - halfWidth, bottom, z1), Vec3(x - halfWidth + inset, top0, z0), Vec3(x + halfWidth - inset, top0, z0),
             Vec3(x + halfWidth - inset, top1, z1), Vec3(x - halfWidth + inset, top1, z1)});
}

// ---- 0: Sprint, a low red coupe with a rear wing ----------------------------------------------

void sprintBody(MeshBuilder& b, const Color& paint) {
    b.color(paint);
    b.taperedBox({1.86f, 4.2f}, {1.84f, 4.0f}, 0.28f, 0.72f);
    // Hood and boot both start at 0.72, the top of the lower hull. Raise the hull and these two
    // slabs have to follow.
    slab(b, 0.9f, 0.55f, 2.02f, 0.72f, 0.88f, 0.74f);
    slab(b, 0.9f, -2.02f, -1.0f, 0.72f, 0.8f, 0.86f);
    // The roof panel starts at 1.14, a little below the cabin glass's top at 1.15, so the two
    // overlap and leave no slit.
    b.taperedBox({1.42f, 1.5f}, {1.36f, 1.38f}, 1.14f, 1.2f, {0, -0.4f});
    b.color(kTrim);
    b.box({0, 0.3f, 2.1f}, {1.9f, 0.12f, 0.26f});
    b.box({0, 0.36f, -2.1f}, {1.9f, 0.22f, 0.2f});
    b.box({-0.93f, 0.34f, 0}, {0.06f, 0.12f, 2.1f});
    b.box({0.93f, 0.34f, 0}, {0.06f, 0.12f, 2.1f});
    b.box({0, 0.52f, 2.09f}, {0.9f, 0.12f, 0.06f});
    // The posts end at 1.05 and the wing's underside is at 1.035, so they run into the wing.
    b.box({-0.62f, 0.95f, -1.82f}, {0.08f, 0.2f, 0.12f});
    b.box({0.62f, 0.95f, -1.82f}, {0.08f, 0.2f, 0.12f});
    b.box({0, 1.06f, -1.88f}, {1.76f, 0.05f, 0.38f});
}

void sprintCabin(MeshBuilder& b) { b.taperedBox({1.72f, 2.3f}, {1.4f, 1.42f}, 0.8f, 1.15f, {0, -0.3f}, {0, -0.1f}); }

// The lamp fronts end at 2.06 + 0.04 = 2.1, and the table puts this car's headlight points at
// 2.12, 0.02 ahead of them. The other designs keep the same distance, so a flare placed there is
// not buried in its lamp.
void sprintLights(MeshBuilder& b) {
    b.color(kHeadlamp);
    b.box({-0.62f, 0.64f, 2.06f}, {0.38f, 0.1f, 0.08f});
    b.box({0.62f, 0.64f, 2.06f}, {0.38f, 0.1f, 0.08f});
    b.color(kTaillamp);
    b.box({-0.6f, 0.66f, -2.07f}, {0.46f, 0.1f, 0.08f});
    b.box({0.6f, 0.66f, -2.07f}, {0.46f, 0.1f, 0.08f});
}

// ---- 1: Rally, a blue hatchback with a light bar and mud flaps --------------------------------

void rallyBody(MeshBuilder& b, const Color& paint) {
    b.color(paint);
    b.taperedBox({1.8f, 3.9f}, {1.8f, 3.7f}, 0.3f, 0.82f);
    slab(b, 0.88f, 0.7f, 1.86f, 0.82f, 0.92f, 0.84f);
    b.taperedBox({1.5f, 1.9f}, {1.44f, 1.8f}, 1.32f, 1.38f, {0, -0.4f});
    b.box({0, 1.41f, 0.15f}, {0.44f, 0.08f, 0.34f});
    b.color(kWhite);
    // The stripe spans 0.895 to 0.915 across the hull's side at 0.9: sunk in slightly, and 0.015
    // proud so that it shows.
    b.box({-0.905f, 0.62f, 0}, {0.02f, 0.12f, 3.4f});
    b.box({0.905f, 0.62f, 0}, {0.02f, 0.12f, 3.4f});
    b.color(kTrim);
    b.box({0, 0.36f, 1.93f}, {1.84f, 0.2f, 0.2f});
    b.box({0, 0.36f, -1.93f}, {1.84f, 0.2f, 0.2f});
    b.box({0, 1.45f, 0.42f}, {1.24f, 0.08f, 0.1f});
    // The rear tyres reach back to -1.15 - 0.36 = -1.51 and the flaps begin at -1.545. They must
    // move with the rear axle or wheel radius in the table.
    b.box({-0.8f, 0.26f, -1.56f}, {0.34f, 0.28f, 0.03f});
    b.box({0.8f, 0.26f, -1.56f}, {0.34f, 0.28f, 0.03f});
}

void rallyCabin(MeshBuilder& b) { b.taperedBox({1.68f, 2.6f}, {1.46f, 1.82f}, 0.88f, 1.32f, {0, -0.45f}, {0, 0.05f}); }

void rallyLights(MeshBuilder& b) {
    b.color(kHeadlamp);
    b.box({-0.58f, 0.7f, 1.9f}, {0.36f, 0.14f, 0.08f});
    b.box({0.58f, 0.7f, 1.9f}, {0.36f, 0.14f, 0.08f});
    // The four lamps reach z = 0.5, 0.03 in front of the light bar on the roof, so their faces are
    // not hidden in it.
    for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) b.box({x, 1.5f, 0.47f}, {0.22f, 0.14f, 0.06f});
    b.color(kTaillamp);
    b.box({-0.66f, 0.74f, -1.91f}, {0.3f, 0.14f, 0.08f});
    b.box({0.66f, 0.74f, -1.91f}, {0.3f, 0.14f, 0.08f});
}

// ---- 2: Hauler, an orange pickup on big wheels ------------------------------------------------

void haulerBody(MeshBuilder& b, const Color& paint) {
    b.color(kTrim);
    b.box({0, 0.5f, 0}, {1.5f, 0.24f, 4.4f});
    // These are the axle positions from the table. The arches start at 0.96, and the tyres,
    // centred at 0.46 with radius 0.46, reach 0.92, which leaves 0.04 of clearance.
    for (const float z : {1.45f, -1.35f}) {
        b.box({-0.97f, 1.02f, z}, {0.14f, 0.12f, 1.25f});
        b.box({0.97f, 1.02f, z}, {0.14f, 0.12f, 1.25f});
    }
    // The bed floor lies on the body's top at 0.86 + 0.26 = 1.12; the side walls and the tailgate
    // start at that height too.
    b.box({0, 1.13f, -1.35f}, {1.7f, 0.02f, 2.0f});
    b.color(paint);
    b.box({0, 0.86f, 0}, {1.9f, 0.52f, 4.8f});
    slab(b, 0.95f, 0.85f, 2.4f, 1.12f, 1.3f, 1.2f);
    // Fills the part under the cabin: it meets the hood at z = 0.85, where both are 1.3 high, and
    // the cabin glass starts at 1.3.
    b.box({0, 1.21f, 0.1f}, {1.9f, 0.18f, 1.5f});
    b.taperedBox({1.72f, 1.3f}, {1.64f, 1.18f}, 1.82f, 1.9f, {0, -0.05f});
    b.box({-0.9f, 1.33f, -1.35f}, {0.1f, 0.42f, 2.0f});
    b.box({0.9f, 1.33f, -1.35f}, {0.1f, 0.42f, 2.0f});
    b.box({0, 1.33f, -2.35f}, {1.9f, 0.42f, 0.1f});
    b.color(kChrome);
    b.box({0, 0.6f, 2.45f}, {2.0f, 0.22f, 0.22f});
    b.box({0, 0.6f, -2.45f}, {2.0f, 0.22f, 0.22f});
    // The roll bar's posts end at 1.88, the middle of the crossbar, so the joint is closed. The
    // two lamps above start at 1.89, inside the bar's top at 1.92.
    b.box({-0.75f, 1.62f, -0.62f}, {0.08f, 0.52f, 0.08f});
    b.box({0.75f, 1.62f, -0.62f}, {0.08f, 0.52f, 0.08f});
    b.box({0, 1.88f, -0.62f}, {1.6f, 0.08f, 0.08f});
    b.color(kTrim);
    b.box({0, 0.98f, 2.41f}, {1.1f, 0.26f, 0.04f});
}

void haulerCabin(MeshBuilder& b) { b.taperedBox({1.78f, 1.46f}, {1.62f, 1.16f}, 1.3f, 1.82f, {0, 0.02f}, {0, -0.06f}); }

void haulerLights(MeshBuilder& b) {
    b.color(kHeadlamp);
    b.box({-0.72f, 1.0f, 2.41f}, {0.34f, 0.16f, 0.06f});
    b.box({0.72f, 1.0f, 2.41f}, {0.34f, 0.16f, 0.06f});
    b.box({-0.4f, 1.97f, -0.62f}, {0.26f, 0.16f, 0.12f});
    b.box({0.4f, 1.97f, -0.62f}, {0.26f, 0.16f, 0.12f});
    b.color(kTaillamp);
    b.box({-0.86f, 1.3f, -2.41f}, {0.14f, 0.3f, 0.06f});
    b.box({0.86f, 1.3f, -2.41f}, {0.14f, 0.3f, 0.06f});
}

// ---- 3: Thunder, a yellow muscle car with black stripes ---------------------------------------

void thunderBody(MeshBuilder& b, const Color& paint) {
    b.color(paint);
    b.taperedBox({1.94f, 4.7f}, {1.94f, 4.6f}, 0.26f, 0.76f);
    slab(b, 0.96f, 0.3f, 2.3f, 0.76f, 0.9f, 0.8f);
    slab(b, 0.96f, -2.3f, -1.05f, 0.76f, 0.88f, 0.9f);
    b.taperedBox({1.5f, 1.4f}, {1.44f, 1.3f}, 1.2f, 1.26f, {0, -0.45f});
    b.color(kTrim);
    for (const float x : {-0.2f, 0.2f}) {
        slab(b, 0.11f, 0.3f, 2.3f, 0.9f, 0.911f, 0.811f, x);
        // The boot stripe's top runs from 0.891 to 0.911 over a lid that rises from 0.88 to 0.9,
        // so it stays 0.011 above the paint all the way.
        slab(b, 0.11f, -2.3f, -1.05f, 0.88f, 0.891f, 0.911f, x);
        // The stripe's top is at 1.275 over a roof that ends at 1.26; its lower part is sunk in
        // the roof.
        b.box({x, 1.265f, -0.45f}, {0.22f, 0.02f, 1.3f});
    }
    b.taperedBox({0.6f, 0.8f}, {0.48f, 0.6f}, 0.84f, 0.98f, {0, 1.2f});
    b.box({0, 0.94f, -2.2f}, {1.64f, 0.06f, 0.22f});
    b.color(kChrome);
    b.box({0, 0.36f, 2.36f}, {1.98f, 0.14f, 0.16f});
    b.box({0, 0.36f, -2.36f}, {1.98f, 0.14f, 0.16f});
}

void thunderCabin(MeshBuilder& b) { b.taperedBox({1.78f, 2.1f}, {1.44f, 1.32f}, 0.86f, 1.2f, {0, -0.4f}, {0, -0.06f}); }

void thunderLights(MeshBuilder& b) {
    b.color(kHeadlamp);
    // The outer pair, at 0.72, is the one the table uses for the headlight points.
    for (const float x : {-0.72f, -0.46f, 0.46f, 0.72f}) b.box({x, 0.6f, 2.33f}, {0.2f, 0.14f, 0.06f});
    b.color(kTaillamp);
    b.box({-0.5f, 0.66f, -2.33f}, {0.7f, 0.1f, 0.06f});
    b.box({0.5f, 0.66f, -2.33f}, {0.7f, 0.1f, 0.06f});
    b.color(kAmber);
    b.box({-0.9f, 0.5f, 2.3f}, {0.1f, 0.08f, 0.06f});
    b.box({0.9f, 0.5f, 2.3f}, {0.1f, 0.08f, 0.06f});
}

// ---- the table ---------------------------------------------------------------------------------

struct DesignEntry {
    CarDesign design;
    void (*body)(MeshBuilder&, const Color&);
    void (*cabin)(MeshBuilder&);
    void (*lights)(MeshBuilder&);
};

// The order is that of CarWheel, since callers index the array with its values. Every row passes
// its wheel radius as y, which sets the tyres on the ground.
std::array<Vec3, 4> wheelsAt(float x, float y, float front, float rear) {
    return {Vec3(-x, y, front), Vec3(x, y, front), Vec3(-x, y, rear), Vec3(x, y, rear)};
}

// A local static is built on the first call, so the table is ready even when another file's static
// initialiser asks for it first. It stays in place until the program ends, so references to its
// rows can be kept.
const std::array<DesignEntry, kCarDesignCount>& designs() {
    static const std::array<DesignEntry, kCarDesignCount> table = {{
        {{"Sprint", {0.92f, 0.14f, 0.12f, 1}, 0.36f, 0.32f, wheelsAt(0.84f, 0.36f, 1.3f, -1.25f),
          {Vec3(-0.62f, 0.64f, 2.12f), Vec3(0.62f, 0.64f, 2.12f)}, {0, 0.74f, 0}, {1.9f, 0.96f, 4.24f}},
         sprintBody, sprintCabin, sprintLights},
        {{"Rally", {0.15f, 0.45f, 0.95f, 1}, 0.36f, 0.3f, wheelsAt(0.8f, 0.36f, 1.2f, -1.15f),
          {Vec3(-0.58f, 0.7f, 1.96f), Vec3(0.58f, 0.7f, 1.96f)}, {0, 0.87f, 0}, {1.84f, 1.14f, 3.9f}},
         rallyBody, rallyCabin, rallyLights},
        {{"Hauler", {1.0f, 0.52f, 0.1f, 1}, 0.46f, 0.36f, wheelsAt(0.88f, 0.46f, 1.45f, -1.35f),
          {Vec3(-0.72f, 1.0f, 2.46f), Vec3(0.72f, 1.0f, 2.46f)}, {0, 1.15f, 0}, {2.0f, 1.5f, 4.9f}},
         haulerBody, haulerCabin, haulerLights},
        {{"Thunder", {1.0f, 0.8f, 0.1f, 1}, 0.38f, 0.36f, wheelsAt(0.86f, 0.38f, 1.45f, -1.3f),
          {Vec3(-0.72f, 0.6f, 2.38f), Vec3(0.72f, 0.6f, 2.38f)}, {0, 0.76f, 0}, {1.98f, 1.0f, 4.72f}},
         thunderBody, thunderCabin, thunderLights},
    }};
    return table;
}

// A unit wheel about the X axis: tyre, rim and five spokes, so its spin shows.
Mesh wheelMesh() {
    MeshBuilder b;
    b.transform(glm::rotate(Mat4(1), kPi / 2, Vec3(0, 0, 1)));  // Y axis to X
    b.color({0.13f, 0.13f, 0.14f, 1});
    b.cylinder({0, 0, 0}, 0.5f, 1.0f, 16);
    b.color({0.78f, 0.8f, 0.83f, 1});
    // Each inner disc is wider than the one around it (1.0, 1.04, 1.1); otherwise the tyre's flat
    // ends would hide the rim and the hub.
    b.cylinder({0, 0, 0}, 0.3f, 1.04f, 10);
    b.color({0.3f, 0.31f, 0.33f, 1});
    b.cylinder({0, 0, 0}, 0.09f, 1.1f, 8);
    b.color({0.45f, 0.46f, 0.5f, 1});
    for (int i = 0; i < 5; ++i) {
        // The spokes stand at 0, 72, 144, 216 and 288 degrees round the axle, one set on each
        // face. They run from 0.03 to 0.29 out from the axle, within the rim's 0.3, and their
        // outer side at 0.545 stands clear of the rim face at 0.52.
        b.transform(glm::rotate(Mat4(1), float(i) * 2 * kPi / 5, Vec3(1, 0, 0)));
        b.box({0.53f, 0, 0.16f}, {0.03f, 0.07f, 0.26f});
        b.box({-0.53f, 0, 0.16f}, {0.03f, 0.07f, 0.26f});
    }
    return b.build();
}

[[maybe_unused]] const bool carsRegistered = [] {
    registerMesh("car_wheel", wheelMesh);
    for (int i = 0; i < kCarDesignCount; ++i) {
        const DesignEntry& e = designs()[size_t(i)];
        const std::string prefix = "car" + std::to_string(i);
        // The lambda outlives this loop. Capturing e by reference holds because it refers to a row
        // of the static table, not to a loop variable's copy.
        registerMesh(prefix + "_body", [&e] {
            MeshBuilder b;
            e.body(b, e.design.paint);
            return b.build();
        });
        registerMesh(prefix + "_cabin", [&e] {
            MeshBuilder b;
            e.cabin(b);
            return b.build();
        });
        registerMesh(prefix + "_lights", [&e] {
            MeshBuilder b;
            e.lights(b);
            return b.build();
        });
    }
    return true;
}();

}  // namespace

const CarDesign& carDesign(int design) {
    // In C++ the remainder of a negative number is negative, hence the second step: -1 gives -1,
    // then 3, then 3, while 5 gives 1, then 5, then 1.
    const int i = ((design % kCarDesignCount) + kCarDesignCount) % kCarDesignCount;
    return designs()[size_t(i)].design;
}

}  // namespace platform
