// Which canvases lay out a screen of their own: every enabled canvas on an active path from a
// root, the first on its path; one inside another is part of that one's layout.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_app.hpp"
#include "support/ui_builder.hpp"

using namespace platform;

namespace {

class TopCanvases : public ::testing::Test {
protected:
    skytest::TestApp app;
    GameObject* back = nullptr;   // a full-screen image on the lower canvas
    GameObject* front = nullptr;  // and one on the upper canvas

    // Two overlapping canvases; `front` lies under a holder object, as a layout's canvas may.
    void build(int backOrder, int frontOrder) {
        app.loadBuilt([&](Scene& s) {
            GameObject& lower = skytest::addCanvas(s, "Lower");
            lower.getComponent<Canvas>()->sortingOrder = backOrder;
            back = &skytest::addRect(s, lower, "Back", {0, 0}, {1920, 1080}).gameObject();
            back->addComponent<Image>();
            GameObject& holder = s.create("Holder");
            GameObject& upper = skytest::addCanvas(s, "Upper");
            upper.transform().setParent(&holder.transform());
            upper.getComponent<Canvas>()->sortingOrder = frontOrder;
            front = &skytest::addRect(s, upper, "Front", {0, 0}, {1920, 1080}).gameObject();
            front->addComponent<Image>();
        });
    }
    GameObject* topAtCentre() { return ui().hitTest(skytest::screenCentre(*back)); }
};

TEST_F(TopCanvases, TheHigherSortingOrderIsOnTopWhereverTheCanvasSits) {
    build(0, 1);
    EXPECT_EQ(topAtCentre(), front);
    build(2, 1);
    EXPECT_EQ(topAtCentre(), back);
}

TEST_F(TopCanvases, AnInactiveHolderOrADisabledCanvasTakesItsWholeTreeAway) {
    build(0, 1);
    GameObject& holder = *app.scene().find("Holder");
    holder.setActive(false);
    EXPECT_EQ(topAtCentre(), back);
    holder.setActive(true);
    EXPECT_EQ(topAtCentre(), front);
    // A canvas nested in the switched-off one is not laid out on its own either.
    GameObject& upper = *app.scene().findPath("Holder/Upper");
    GameObject& inner = skytest::addCanvas(app.scene(), "Inner");
    inner.transform().setParent(&upper.transform());
    inner.getComponent<Canvas>()->sortingOrder = 5;
    skytest::addRect(app.scene(), inner, "InnerImage", {0, 0}, {1920, 1080}).gameObject().addComponent<Image>();
    upper.getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(topAtCentre(), back);
}

}  // namespace
