// Layout at the reference size and scaled to other windows; draw order and overlay output.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

class Layout : public ::testing::Test {
protected:
    // setScreenSize acts outside app, so the size a test chose would otherwise carry over to the
    // tests that run after it.
    void TearDown() override { setScreenSize({1280, 720}); }
    skytest::TestApp app;
};

// The tolerance of a hundredth of a pixel absorbs float rounding from scales such as 2/3. Screen y
// grows downwards, so min is the top left corner.
void expectRect(const UiRect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f);
    EXPECT_NEAR(r.min.y, min.y, 0.01f);
    EXPECT_NEAR(r.max.x, max.x, 0.01f);
    EXPECT_NEAR(r.max.y, max.y, 0.01f);
}

TEST_F(Layout, AnchorsPivotAndSizeScaleWithTheWindow) {
    RectTransform *corner = nullptr, *centred = nullptr, *stretched = nullptr, *child = nullptr;
    app.loadBuilt([&](Scene& s) {
        GameObject& canvas = skytest::addCanvas(s);
        // Top right corner, 40 units in from each edge.
        corner = &skytest::addRect(s, canvas, "Pause", {-40, -40}, {120, 100}, {1, 1});
        // Offsets count y upwards while screen rectangles count it downwards: +200 with a height
        // of 100 ends up 250 to 150 units above the middle of the window.
        centred = &skytest::addRect(s, canvas, "Title", {0, 200}, {600, 100});
        stretched = &skytest::addRect(s, canvas, "Panel", {0, 0}, {0, 0});
        // Replaces the zero size with an inset of 100 units on each side.
        stretched->stretch(100);
        // Bottom left of the panel, pivot at its own bottom left.
        child = &skytest::addRect(s, stretched->gameObject(), "Back", {20, 20}, {200, 80}, {0, 0});
    });

    struct Case {
        ScreenSize screen;
        float scale;  // pixels per reference unit
    };
    // 1920 x 1080 is the design; 1280 x 720 is two thirds; 2400 x 1080 (a tall phone held sideways)
    // blends the width and height ratios: sqrt(1.25 * 1).
    for (const Case& c : {Case{{1920, 1080}, 1.0f}, Case{{1280, 720}, 2.0f / 3.0f}, Case{{2400, 1080}, std::sqrt(1.25f)}}) {
        // Puts the window size into a failure message, since the cases share the same checks.
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        setScreenSize(c.screen);
        ui().layout();
        const float w = float(c.screen.width), h = float(c.screen.height), k = c.scale;
        // At 1280 x 720 the scale is 2/3, so this is x 1173.33 to 1253.33 and y 26.67 to 93.33.
        expectRect(corner->screenRect(), {w - 160 * k, 40 * k}, {w - 40 * k, 140 * k});
        expectRect(centred->screenRect(), {w / 2 - 300 * k, h / 2 - 250 * k}, {w / 2 + 300 * k, h / 2 - 150 * k});
        expectRect(stretched->screenRect(), {100 * k, 100 * k}, {w - 100 * k, h - 100 * k});
        // The panel's own inset of 100 plus the offset of 20 gives 120 from the left and from the
        // bottom; the size of 200 x 80 does the rest.
        expectRect(child->screenRect(), {120 * k, h - 200 * k}, {320 * k, h - 120 * k});
        // size() is in reference units, not pixels: a 1280 wide window gives 1280 / (2/3) - 200 =
        // 1720.
        EXPECT_NEAR(stretched->size().x, w / k - 200, 0.01f);
    }
}

TEST_F(Layout, ScaleAndRotationApplyAboutThePivot) {
    RectTransform* r = nullptr;
    app.loadBuilt([&](Scene& s) {
        setScreenSize({1920, 1080});
        r = &skytest::addRect(s, skytest::addCanvas(s), "Badge", {0, 0}, {200, 100});
        r->transform().setLocalScale({0.5f, 0.5f, 1});
    });
    ui().layout();
    // The pivot is at 960, 540. Half of 200 x 100 is 100 x 50, hence 50 pixels to either side and
    // 25 above and below.
    expectRect(r->screenRect(), {910, 515}, {1010, 565});
    r->transform().setLocalScale({1, 1, 1});
    r->transform().setLocalEulerAngles({0, 0, 90});
    ui().layout();
    // A quarter turn swaps width and height, so the box around the turned rectangle is 100 wide
    // and 200 high.
    expectRect(r->screenRect(), {910, 440}, {1010, 640});
    // This point is 90 below the centre, which only the turned rectangle reaches; the unturned one
    // ends at 50.
    EXPECT_TRUE(r->containsScreenPoint({960, 630}));
    EXPECT_FALSE(r->containsScreenPoint({1050, 540}));  // inside the unturned rectangle only
}

TEST_F(Layout, LastSiblingDrawsOnTopAndCatchesThePress) {
    GameObject *a = nullptr, *b = nullptr;
    app.loadBuilt([&](Scene& s) {
        setScreenSize({1920, 1080});
        GameObject& canvas = skytest::addCanvas(s);
        a = &skytest::addButton(s, canvas, "A", {0, 0}, {300, 300}).gameObject();
        b = &skytest::addButton(s, canvas, "B", {100, 0}, {300, 300}).gameObject();
        a->getComponent<Image>()->color = {1, 0, 0, 1};
        b->getComponent<Image>()->color = {0, 0, 1, 1};
    });
    // A covers x 810 to 1110 and B 910 to 1210, so 1010 lies in both.
    const Vec2 overlap{1010, 540};
    EXPECT_EQ(ui().hitTest(overlap), b);
    a->transform().setAsLastSibling();
    // No layout or step comes in between: the hit test has to see the new sibling order at once.
    EXPECT_EQ(ui().hitTest(overlap), a);

    // The overlay holds A's quads after B's now.
    app.step();
    const auto& quads = engine().module<Overlay>()->quads();
    int lastRed = -1, lastBlue = -1;
    for (int i = 0; i < int(quads.size()); ++i) {
        if (quads[size_t(i)].color == Color{1, 0, 0, 1}) lastRed = i;
        if (quads[size_t(i)].color == Color{0, 0, 1, 1}) lastBlue = i;
    }
    // Without a blue quad lastBlue would stay at -1 and a single red one would pass the comparison
    // below. A missing red quad fails there by itself.
    ASSERT_GE(lastBlue, 0);
    EXPECT_GT(lastRed, lastBlue);
}

TEST_F(Layout, CanvasGroupAlphaMultipliesDownAndZeroHidesFromPresses) {
    GameObject* panel = nullptr;
    app.loadBuilt([&](Scene& s) {
        setScreenSize({1920, 1080});
        panel = &skytest::addRect(s, skytest::addCanvas(s), "Panel", {0, 0}, {800, 600}).gameObject();
        panel->addComponent<CanvasGroup>().alpha = 0.5f;
        Color& colour = skytest::addButton(s, *panel, "Ok", {0, 0}, {200, 100}).gameObject().getComponent<Image>()->color;
        // The group's 0.5 times the 0.8 set here gives the 0.4 expected in the overlay.
        colour = {1, 0, 0, 0.8f};
    });
    app.step();
    bool found = false;
    for (const OverlayQuad& q : engine().module<Overlay>()->quads())
        if (q.color.r == 1 && q.color.g == 0) {
            EXPECT_NEAR(q.color.a, 0.4f, 1e-5f);
            found = true;
        }
    // The loop checks nothing when no quad matches, so a match is required separately.
    EXPECT_TRUE(found);
    EXPECT_NE(ui().hitTest({960, 540}), nullptr);
    // At half alpha the button still caught the press; at zero the same point hits nothing, again
    // with no step in between.
    panel->getComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(ui().hitTest({960, 540}), nullptr);
}

}  // namespace
