// Cameras besides the main one draw insets: a radar in the top right corner shows only its
// layer on its own colour, the main view never shows that layer, and no inset is drawn while
// the game is held.
#include <gtest/gtest.h>

#include "offscreen.hpp"
#include "platform/camera/camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/pause.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"

namespace {

using namespace platform;

constexpr int kRadarLayer = 10;

bool magenta(const std::array<int, 4>& p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; }
bool green(const std::array<int, 4>& p) { return p[1] > 220 && p[0] < 90 && p[2] < 90; }  // the lamp, not grass

// A marker over the car that only the radar draws, the radar looking down on it from the top
// right corner on magenta.
void buildRadarScene(Scene& scene) {
    rendertest::buildTrack(scene);
    GameObject* eye = scene.findWithTag("MainCamera");
    auto* main = eye->getComponent<Camera>();
    if (!main) main = &eye->addComponent<Camera>();
    main->cullingMask = ~(1 << kRadarLayer);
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
}

struct Counts {
    int insideMagenta = 0, insideGreen = 0, outsideMagenta = 0, outsideGreen = 0;
};

// The radar's colour and the marker's, inside the radar's corner of a 320 x 180 picture and out.
Counts count(const skytest::Image& img) {
    Counts c;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Rows run from the top; the viewport counts from the bottom left.
            const bool inside = x >= 224 && x < 304 && y >= 180 - 171 && y < 180 - 108;
            const auto p = img.at(x, y);
            (inside ? c.insideMagenta : c.outsideMagenta) += magenta(p);
            (inside ? c.insideGreen : c.outsideGreen) += green(p);
        }
    return c;
}

TEST(InsetCamera, DrawsItsLayerInItsCornerAndTheMainViewLeavesItOut) {
    skytest::TestApp app(skytest::offscreenConfig(320, 180));
    ASSERT_TRUE(app.engine().module<Renderer>()->hasWindow());
    app.loadBuilt(buildRadarScene);
    const Counts c = count(rendertest::capture(app, "inset.png"));
    EXPECT_GT(c.insideMagenta, 80 * 63 / 2) << "the radar's own colour fills its corner";
    EXPECT_GT(c.insideGreen, 30) << "the marker, seen from above";
    EXPECT_EQ(c.outsideMagenta, 0);
    EXPECT_LT(c.outsideGreen, 10) << "the main view leaves the radar layer out";
}

// A panel that holds the game covers the whole world picture: no radar shows through it, and
// the radar is back as the panel goes.
TEST(InsetCamera, HidesWhileTheGameIsHeldAndComesBackAfter) {
    skytest::TestApp app(skytest::offscreenConfig(320, 180));
    ASSERT_TRUE(app.engine().module<Renderer>()->hasWindow());
    app.loadBuilt(buildRadarScene);
    PauseHold panel;
    panel.take();
    const Counts held = count(rendertest::capture(app, "inset_held.png"));
    EXPECT_EQ(held.insideMagenta, 0) << "the main view fills the radar's corner";
    EXPECT_LT(held.insideGreen, 10);
    panel.release();
    const Counts played = count(rendertest::capture(app, "inset_played.png"));
    EXPECT_GT(played.insideMagenta, 80 * 63 / 2);
    EXPECT_GT(played.insideGreen, 30);
}

}  // namespace
