/*
 * Builds a small track scene and turns rendered frames into images that tests can read pixel by
 * pixel. The scene builder is handed to the test app's loader, which supplies the scene; after
 * that, each capture advances the app by one frame. A picture travels through a PNG file in the
 * app's data folder, so a repeated name refers to the same path.
 */
#include "offscreen.hpp"

#include <cstdlib>

#include "platform/core/scene.hpp"
#include "platform/render/car_model.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/scene_sky.hpp"
#include "platform/render/screen.hpp"

namespace rendertest {

namespace {

platform::GameObject& meshObject(platform::Scene& scene, const char* name, const char* mesh, const char* material,
                                 platform::Vec3 position, platform::Vec3 scale) {
    platform::GameObject& g = scene.create(name);
    auto& r = g.addComponent<platform::MeshRenderer>();
    r.mesh = {mesh};
    r.material = {material};
    g.transform().setPosition(position);
    // The unit primitives are one unit across, so this scale is also the size in metres.
    g.transform().setLocalScale(scale);
    return g;
}

}  // namespace

void buildTrack(platform::Scene& scene) {
    platform::GameObject& camera = scene.create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 3.2f, -9});
    camera.transform().lookAt({0, 0.8f, 0});

    platform::GameObject& sun = scene.create("Sun");
    sun.addComponent<platform::Light>().kind = platform::LightType::Sun;
    sun.transform().setEulerAngles({50, -35, 0});
    scene.create("Sky").addComponent<platform::SceneSky>();

    meshObject(scene, "Ground", "box", "grass", {0, -0.5f, 0}, {400, 1, 400});
    // The ground's top lies at y = 0 and the road's at 0.01; that small step keeps the two
    // surfaces from flickering through each other.
    meshObject(scene, "Road", "box", "asphalt", {0, -0.49f, 40}, {8, 1, 200});
    // Two high and centred at 1, so the ramp stands on the ground, from z = 18 to 26.
    meshObject(scene, "Ramp", "wedge", "ramp", {0, 1.0f, 22}, {6, 2, 8});
    platform::GameObject& car = scene.create("Car");
    car.addComponent<platform::CarModel>().design = 0;
}

skytest::Image capture(skytest::TestApp& app, const std::string& name) {
    platform::captureScreenshot(name);
    // The request must come before the step, since it is this frame that writes the file read
    // below.
    app.step();
    if (const char* keep = std::getenv("SKYRAMP_KEEP_SHOTS")) {
        // With an error code the copy does not throw, so a bad folder cannot fail the test.
        std::error_code ec;
        std::filesystem::copy_file(app.dataDir() / name, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return skytest::readPng(app.dataDir() / name);
}

}  // namespace rendertest
