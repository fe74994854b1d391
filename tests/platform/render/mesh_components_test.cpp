// The components that hold looks: MeshRenderer's own material and mesh copies, MeshFilter's
// vertex access for dents, the scene sky, and the car and aircraft models' parts.
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/aircraft_model.hpp"
#include "platform/render/car_model.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/scene_sky.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"

namespace {

using platform::MeshRenderer;
using platform::Vec3;

// Creates an object whose MeshRenderer refers to its mesh and material by name only. Nothing
// checks the names here, so a test can pass ones the catalogue lacks. The component belongs to the
// scene: pointers taken from the returned reference last only as long as that scene is loaded.
MeshRenderer& addRenderer(platform::Scene& s, const char* name, const char* mesh, const char* material) {
    auto& r = s.create(name).addComponent<MeshRenderer>();
    r.mesh = {mesh};
    r.material = {material};
    return r;
}

TEST(MeshRenderer, AnOwnMaterialChangesThisObjectOnly) {
    skytest::TestApp app;
    MeshRenderer *a = nullptr, *b = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        a = &addRenderer(s, "A", "plane", "water");
        b = &addRenderer(s, "B", "plane", "water");
    });
    // Asking for the instance gives this renderer its own copy, which drawnMaterial() returns from
    // then on. The object B and the shared material under the same name must both keep the zero
    // offset.
    a->materialInstance().textureOffset = {-1.0f, 0};
    EXPECT_EQ(a->drawnMaterial().textureOffset, platform::Vec2(-1.0f, 0));
    EXPECT_EQ(b->drawnMaterial().textureOffset, platform::Vec2(0, 0));
    EXPECT_EQ(a->sharedMaterial().textureOffset, platform::Vec2(0, 0));

    a->material = {"asphalt"};  // another material: the copy of the old one is dropped
    EXPECT_EQ(a->drawnMaterial().name, "asphalt");
    // A zero offset shows that the edit made to the water copy did not carry over to the new
    // material.
    EXPECT_EQ(a->drawnMaterial().textureOffset, platform::Vec2(0, 0));
}

// The two kinds of name fail differently: an unknown mesh gives null, so callers of drawnMesh()
// must expect that, while an unknown material is replaced by the one named "default".
TEST(MeshRenderer, UnknownNamesDrawTheDefaultAndSaySo) {
    skytest::TestApp app;
    MeshRenderer* r = nullptr;
    app.loadBuilt([&](platform::Scene& s) { r = &addRenderer(s, "Odd", "no_mesh", "no_material"); });
    EXPECT_EQ(r->drawnMesh(), nullptr);
    EXPECT_EQ(r->drawnMaterial().name, "default");
    EXPECT_TRUE(platform::logContains("no mesh named 'no_mesh'"));
    EXPECT_TRUE(platform::logContains("no material named 'no_material'"));
}

// Follows one dent from start to end: read the positions, change them, hand them back, then undo.
// A second object with the same box stands by to show that the shared mesh never changes.
TEST(MeshFilter, DentsGoToThisObjectsOwnCopy) {
    skytest::TestApp app;
    MeshRenderer *car = nullptr, *other = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        car = &addRenderer(s, "Car", "box", "red");
        car->gameObject().addComponent<platform::MeshFilter>();
        other = &addRenderer(s, "Other", "box", "red");
    });
    auto& filter = *car->gameObject().getComponent<platform::MeshFilter>();
    // This vector is a copy, so changing it does nothing to the mesh until setVertices() takes it
    // back.
    std::vector<Vec3> v = filter.vertices();
    ASSERT_EQ(v.size(), other->sharedMesh()->vertices.size());
    // The box runs from -0.5 to 0.5, so its top vertices move from 0.5 to 1.0 and the bottom ones
    // stay. The bounds checked below must follow: 1.0 for the dented car, still 0.5 for the other.
    for (Vec3& p : v)
        if (p.y > 0) p.y += 0.5f;  // stretch the top up
    ASSERT_TRUE(filter.setVertices(v));
    EXPECT_NEAR(car->drawnMesh()->boundsMax.y, 1.0f, 1e-5f);
    EXPECT_NEAR(other->drawnMesh()->boundsMax.y, 0.5f, 1e-5f) << "the shared mesh is untouched";
    EXPECT_GT(car->drawnMesh()->version, 0) << "the renderer re-uploads it";
    // Moved vertices must still carry normals of unit length.
    for (const auto& vert : car->drawnMesh()->vertices) EXPECT_NEAR(glm::length(vert.normal), 1.0f, 1e-4f);

    // One position too few: the count has to match the mesh exactly, or the whole edit is refused
    // and logged.
    v.pop_back();
    EXPECT_FALSE(filter.setVertices(v));
    EXPECT_TRUE(platform::logContains("positions for a mesh of"));

    // Compares pointers, not contents: after restore() the renderer draws the shared mesh itself
    // again, not a copy that looks the same.
    filter.restore();
    EXPECT_EQ(car->drawnMesh(), car->sharedMesh());
}

// A MeshFilter on an object without a MeshRenderer reads as empty and refuses an edit, instead of
// failing on the absent mesh.
TEST(MeshFilter, WithoutAMeshThereIsNothingToEdit) {
    skytest::TestApp app;
    platform::MeshFilter* filter = nullptr;
    app.loadBuilt([&](platform::Scene& s) { filter = &s.create("Bare").addComponent<platform::MeshFilter>(); });
    EXPECT_TRUE(filter->vertices().empty());
    EXPECT_FALSE(filter->setVertices({Vec3(0)}));
}

TEST(SceneSky, EachSceneStartsFromTheDaySkyAndPicksItsOwn) {
    skytest::TestApp app;
    app.loadBuilt([](platform::Scene& s) {
        auto& sky = s.create("Sky").addComponent<platform::SceneSky>();
        sky.skybox = {"sky_dusk"};
        sky.fogEnd = 200;
    });
    EXPECT_EQ(platform::renderSettings().skybox.name, "sky_dusk");
    EXPECT_EQ(platform::renderSettings().fogEnd, 200);
    // The component only sets the starting values of its scene; a later write to the settings
    // wins.
    platform::renderSettings().skybox = {"sky_sunset"};  // as a level switches its sky
    EXPECT_EQ(platform::renderSettings().skybox.name, "sky_sunset");
    // This scene has no SceneSky, so neither the dusk sky of the first scene nor the sunset
    // written by hand may survive the load.
    app.loadBuilt([](platform::Scene&) {}, "plain");
    EXPECT_EQ(platform::renderSettings().skybox.name, "sky_day");
}

TEST(CarModel, BuildsItsPartsOnceEvenInCopies) {
    skytest::TestApp app;
    platform::CarModel* car = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        car = &s.create("Car").addComponent<platform::CarModel>();
        // Set after addComponent, yet the parts must come out as design 2, which the "car2_body"
        // check proves.
        car->design = 2;
    });
    for (const char* part : {"Body", "Cabin", "Lights", "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"})
        EXPECT_NE(car->transform().find(part), nullptr) << part;
    EXPECT_EQ(car->transform().find("Body")->gameObject().getComponent<MeshRenderer>()->mesh.name, "car2_body");
    EXPECT_EQ(car->gameObject().getComponentsInChildren<platform::LensFlare>().size(), 2u);
    const platform::CarDesign& design = platform::carDesign(2);
    // The wheels array runs front left, front right, rear left, rear right, so index 3 is the rear
    // right one.
    EXPECT_EQ(car->wheel(platform::CarWheel::RearRight)->localPosition(), design.wheels[3]);

    // The copy already receives the child parts of the original. If the model built them again in
    // the copy, its child count would come out higher than the original's.
    platform::GameObject& copy = platform::instantiate(car->gameObject());
    EXPECT_EQ(copy.transform().childCount(), car->transform().childCount());
}

// poseWheel() takes the steer angle first and the spin second, both in degrees.
TEST(CarModel, WheelsSteerAndRollForward) {
    skytest::TestApp app;
    platform::CarModel* car = nullptr;
    app.loadBuilt([&](platform::Scene& s) { car = &s.create("Car").addComponent<platform::CarModel>(); });
    platform::Transform& wheel = *car->wheel(platform::CarWheel::FrontLeft);
    // A point at the top of the wheel, 0.5 from its centre. Spinning by 30 degrees carries it 0.5
    // sin 30 = 0.25 along +Z, just over the 0.2 asked for.
    const Vec3 top = wheel.localRotation() * Vec3(0, 0.5f, 0);
    car->poseWheel(platform::CarWheel::FrontLeft, 0, 30);
    EXPECT_GT((wheel.localRotation() * Vec3(0, 0.5f, 0)).z, top.z + 0.2f) << "positive spin: the top rolls forward";
    car->poseWheel(platform::CarWheel::FrontLeft, 25, 0);
    // Steering by 25 degrees turns the forward axis to x = sin 25 = 0.42.
    EXPECT_GT((wheel.localRotation() * Vec3(0, 0, 1)).x, 0.4f) << "positive steer: turns right";
}

TEST(CarModel, ComesFromSceneFilesWithTheOtherRenderComponents) {
    skytest::TestApp app;
    // Fields beside "type" set the component's members, so design 3 has to give the body mesh
    // "car3_body".
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "objects": [
        { "id": "car", "name": "Car", "components": [ { "type": "CarModel", "design": 3 } ] },
        { "name": "Light", "components": [ { "type": "Light", "kind": "Sun" },
                                           { "type": "MeshRenderer", "mesh": "wedge", "material": "ramp" },
                                           { "type": "ParticleSystem", "effect": "Fire", "loop": false } ] } ] })"),
              "");
    const platform::GameObject* car = platform::find("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().find("Body")->gameObject().getComponent<MeshRenderer>()->mesh.name, "car3_body");
    // Scene files are stricter than code: a mesh name that is not in the catalogue must not give
    // the same result as the good file above, whereas a name set in code loads and is only logged.
    EXPECT_NE(skytest::loadSceneText(app, R"({ "objects": [ { "name": "Bad",
        "components": [ { "type": "MeshRenderer", "mesh": "bxo" } ] } ] })"),
              "");
}

TEST(AircraftModel, RotorsTurnWhileSpinning) {
    skytest::TestApp app;
    platform::AircraftModel *heli = nullptr, *plane = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        heli = &s.create("Heli").addComponent<platform::AircraftModel>();
        plane = &s.create("Plane").addComponent<platform::AircraftModel>();
        // The kind decides which parts exist: the default one has "Rotor" and "TailRotor", the
        // plane has "Propeller".
        plane->kind = platform::AircraftKind::Plane;
    });
    const platform::Transform& rotor = *heli->transform().find("Rotor");
    const platform::Transform& prop = *plane->transform().find("Propeller");
    // Copied by value, because rotor and prop refer to the live transforms and would change along
    // with the steps.
    const platform::Quat rotorBefore = rotor.localRotation(), propBefore = prop.localRotation();
    app.step(3);
    EXPECT_GT(platform::angleBetween(rotor.localRotation(), rotorBefore), 10.0f);
    EXPECT_GT(platform::angleBetween(prop.localRotation(), propBefore), 10.0f);
    EXPECT_NE(heli->transform().find("TailRotor"), nullptr);

    heli->spinning = false;
    const platform::Quat stopped = rotor.localRotation();
    app.step(3);
    // Exact equality is meant here: with spinning off, the rotor must not move at all.
    EXPECT_EQ(rotor.localRotation(), stopped);
}

}  // namespace
