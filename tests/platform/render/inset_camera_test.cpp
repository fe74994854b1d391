// Cameras besides the main one draw insets: a radar in the top right corner shows only its
// layer on its own colour, and the main view never shows that layer.
#include <gtest/gtest.h>

#include "offscreen.hpp"
#include "platform/camera/camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"

namespace {

using namespace platform;

constexpr int kRadarLayer = 10;

bool magenta(const std::array<int, 4>& p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; }
bool green(const std::array<int, 4>& p) { return p[1] > 220 && p[0] < 90 && p[2] < 90; }  // the lamp, not grass

TEST(InsetCamera, DrawsItsLayerInItsCornerAndTheMainViewLeavesItOut) {
    skytest::TestApp app(skytest::offscreenConfig(320, 180));
    ASSERT_TRUE(app.engine().module<Renderer>()->hasWindow());
    app.loadBuilt([](Scene& scene) {
        rendertest::buildTrack(scene);
        GameObject* eye = scene.findWithTag("MainCamera");
        auto* main = eye->getComponent<Camera>();
        if (!main) main = &eye->addComponent<Camera>();
        main->cullingMask = ~(1 << kRadarLayer);
        // A marker over the car that only the radar draws, the radar looking down on it.
        GameObject& marker = scene.create("Marker");
        marker.setLayer(kRadarLayer);
        marker.transform().setPosition({0, 2, 0});
        marker.transform().setLocalScale({6, 0.2f, 6});
        auto& r = marker.addComponent<MeshRenderer>();
        r.mesh = {"cylinder"};
        r.material = {"lamp"};
        r.color = {0.1f, 1, 0.1f, 1};
        GameObject& radar = scene.create("Radar");
        radar.transform().setPositionAndRotation({0, 60, 0}, quatFromEuler({90, 0, 0}));
        auto& camera = radar.addComponent<Camera>();
        camera.viewport = {0.7f, 0.6f, 0.25f, 0.35f};
        camera.clearColor = {1, 0, 1, 1};
        camera.cullingMask = 1 << kRadarLayer;
        camera.fieldOfView = 20;
    });
    const skytest::Image img = rendertest::capture(app, "inset.png");
    int insideMagenta = 0, insideGreen = 0, outsideMagenta = 0, outsideGreen = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Rows run from the top; the viewport counts from the bottom left.
            const bool inside = x >= 224 && x < 304 && y >= 180 - 171 && y < 180 - 108;
            const auto p = img.at(x, y);
            (inside ? insideMagenta : outsideMagenta) += magenta(p);
            (inside ? insideGreen : outsideGreen) += green(p);
        }
    EXPECT_GT(insideMagenta, 80 * 63 / 2) << "the radar's own colour fills its corner";
    EXPECT_GT(insideGreen, 30) << "the marker, seen from above";
    EXPECT_EQ(outsideMagenta, 0);
    EXPECT_LT(outsideGreen, 10) << "the main view leaves the radar layer out";
}

}  // namespace
