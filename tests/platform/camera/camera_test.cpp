// Which camera is the main one.
#include <gtest/gtest.h>

#include "camera_scene.hpp"
#include "support/test_app.hpp"

namespace {

using platform::Camera;

// Several cameras are put in one scene, each failing a different condition for being the main one,
// and are then switched off, on or destroyed in turn to see which is picked. Enabling and
// activating show in the very next query, with no frame between. The second test checks the layer
// mask on a camera that belongs to no scene.
TEST(MainCamera, IsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    skytest::TestApp app;
    Camera *hidden = nullptr, *live = nullptr, *later = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        s.create("Untagged").addComponent<Camera>();
        auto add = [&](const char* name) -> Camera& {
            auto& o = s.create(name);
            o.setTag("MainCamera");
            return o.addComponent<Camera>();
        };
        hidden = &add("Hidden");
        hidden->gameObject().setActive(false);
        add("Off").setEnabled(false);
        live = &add("Live");
        later = &add("Later");
    });
    EXPECT_EQ(Camera::main(), live);

    live->setEnabled(false);
    EXPECT_EQ(Camera::main(), later);
    later->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main one";
    hidden->gameObject().setActive(true);
    EXPECT_EQ(Camera::main(), hidden);
    platform::destroy(hidden->gameObject());
    // Destruction, unlike switching off, takes effect only once a frame has run.
    app.step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(MainCamera, CullingMaskSelectsLayers) {
    Camera camera;
    EXPECT_TRUE(camera.drawsLayer(0));
    EXPECT_TRUE(camera.drawsLayer(31));
    // Clears bit 19 and leaves the other layers drawn.
    camera.cullingMask = ~(1 << 19);
    EXPECT_FALSE(camera.drawsLayer(19));
    EXPECT_TRUE(camera.drawsLayer(18));
    EXPECT_FALSE(camera.drawsLayer(32)) << "no such layer";
}

}  // namespace
