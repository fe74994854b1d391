// The picture on the offscreen driver: a small track renders as a scene (not a flat colour), the
// sky sits at the top, the car where the camera looks, and a resize keeps the aspect.
#include <gtest/gtest.h>

#include <set>

#include "offscreen.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"

namespace {

using rendertest::capture;
using skytest::offscreenConfig;

// Bounds of the pixels found so far, both ends included, so a width is maxX - minX + 1. The start
// values are inside out, which lets the first pixel set all four; with no pixels, count stays 0
// and the bounds mean nothing.
struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    void add(int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        ++count;
    }
};

// Scans the whole picture, so a single stray match far away widens the box. Tests use this to show
// that a colour appears in one place only.
template <class Pred>
Box pixelsWhere(const skytest::Image& img, Pred pred) {
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (pred(img.at(x, y))) b.add(x, y);
    return b;
}

TEST(OffscreenRender, TrackShowsSkyOnTopAndTheCarInTheMiddle) {
    skytest::TestApp app(offscreenConfig(640, 360));
    // Checked first, so that a missing driver is reported with its own error text and not as a
    // wrong picture.
    ASSERT_TRUE(app.engine().module<platform::Renderer>()->hasWindow())
        << app.engine().module<platform::Renderer>()->windowError();
    app.loadBuilt(rendertest::buildTrack);
    const skytest::Image img = capture(app, "track.png");
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 360);

    std::set<int> colours;
    // Every third pixel each way is enough: 214 x 120 = 25,680 samples.
    for (int y = 0; y < img.height; y += 3)
        for (int x = 0; x < img.width; x += 3) {
            const auto p = img.at(x, y);
            // Packs red, green and blue into one integer so the set can compare colours; alpha is
            // left out.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 200u) << "a scene, not a flat fill";

    // The top band is sky: blue over red, and bright.
    long r = 0, g = 0, b = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < img.width; ++x) {
            const auto p = img.at(x, y);
            r += p[0], g += p[1], b += p[2];
        }
    // The band holds 20 x 640 = 12,800 pixels, and the sums are divided by that to give average
    // channel values.
    const long n = 20L * img.width;
    EXPECT_GT(b / n, r / n + 40) << "sky blue at the top";
    EXPECT_GT(b / n, 170);

    // The red body of car 0 is near the middle of the picture, and nowhere else.
    const Box car = pixelsWhere(img, [](auto p) { return p[0] > 140 && p[1] < 80 && p[2] < 80; });
    ASSERT_GT(car.count, 2000);
    // The middle of the box, with y counted down from the top, so 200 lies a little below the
    // centre row, 180.
    const int cx = (car.minX + car.maxX) / 2, cy = (car.minY + car.maxY) / 2;
    EXPECT_NEAR(cx, 320, 40);
    EXPECT_NEAR(cy, 200, 60);
    // Red pixels near both edges of the picture would stretch the box past this width.
    EXPECT_LT(car.maxX - car.minX, 400);
}

TEST(OffscreenRender, ResizeKeepsTheAspect) {
    skytest::TestApp app(offscreenConfig(640, 360));
    app.loadBuilt([](platform::Scene& s) {
        platform::GameObject& cam = s.create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -6});
        platform::GameObject& ball = s.create("Ball");
        auto& r = ball.addComponent<platform::MeshRenderer>();
        r.mesh = {"sphere"};
        r.material = {"lamp"};
        r.color = {1, 0, 1, 1};
    });
    // Nothing else in this scene is magenta, so the matching pixels are the ball alone.
    auto magenta = [](auto p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; };
    // Wide, tall and square in turn, on one running app. If the projection kept the first aspect
    // of 1.78, the ball at 360x640 would come out 0.5625 / 1.78 = 0.32 times as wide as it is
    // tall.
    for (const auto& [w, h] : {std::pair{640, 360}, std::pair{360, 640}, std::pair{500, 500}}) {
        platform::setResolution(w, h, false);
        EXPECT_EQ(platform::screenSize().width, w);
        EXPECT_EQ(platform::screenSize().height, h);
        const skytest::Image img = capture(app, "ball.png");
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        const Box ball = pixelsWhere(img, magenta);
        ASSERT_GT(ball.count, 100) << w << "x" << h;
        const float across = float(ball.maxX - ball.minX + 1), tall = float(ball.maxY - ball.minY + 1);
        // Allows for the pixel steps at the ball's edge: at 50 pixels tall, it may be 47 to 53
        // across.
        EXPECT_NEAR(across / tall, 1.0f, 0.06f) << "round at " << w << "x" << h;
        EXPECT_NEAR((ball.minX + ball.maxX) / 2.0, w / 2.0, 3);
        EXPECT_NEAR((ball.minY + ball.maxY) / 2.0, h / 2.0, 3);
    }
}

}  // namespace
