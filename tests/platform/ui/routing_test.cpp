// Presses by mouse, touch and script: who gets them, what they swallow, holds, drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/game_object.hpp"
#include "platform/input/swipe_recognizer.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/scrollbar.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/input_driver.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;
using platform::InputEvent;

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([&](Scene& s) {
            // At this size one canvas unit is one pixel, so a button's centre on the screen is
            // 960, 540 plus its x and minus its y.
            setScreenSize({1920, 1080});
            recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
            canvas = &skytest::addCanvas(s);
            // "Back" lies under "Front" where they overlap (x 960..1160).
            back = &skytest::addButton(s, *canvas, "Back", {-100, 0}, {400, 300}, recorder);
            // Created after Back under the same canvas, which makes it the later sibling and puts
            // it on top.
            front = &skytest::addButton(s, *canvas, "Front", {200, 0}, {400, 300}, recorder);
        });
    }
    void TearDown() override { setScreenSize({1280, 720}); }

    skytest::TestApp app;
    skytest::CallRecorder* recorder = nullptr;
    GameObject* canvas = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    // Screen points in pixels. Front is centred on x 1160 and starts at 960, so x 800 meets Back
    // alone; 200, 200 is outside both.
    const Vec2 overlap{1060, 540}, backOnly{800, 540}, nowhere{200, 200};
};

TEST_F(Routing, AClickOnOverlappingButtonsGoesToTheTopOneByMouseAndTouch) {
    skytest::clickMouse(app, overlap);
    // The finger id, 7 here, has to be the same in the press and the release for the two to make
    // one click.
    skytest::stepWith(app, {InputEvent::touchDown(7, backOnly)});
    skytest::stepWith(app, {InputEvent::touchUp(7, backOnly)});
    // A click beside both buttons adds no call, so the list still ends with "Back".
    skytest::clickMouse(app, nowhere);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(Routing, ANonInteractableButtonIgnoresPressesAndSwallowsThem) {
    front->interactable = false;
    skytest::clickMouse(app, overlap);
    EXPECT_TRUE(recorder->calls.empty());  // Back, below it, does not get the press either
    // The scripted route is refused as well, so switching a button off holds for pointers and
    // scripts alike.
    EXPECT_FALSE(skytest::pressUi("Canvas/Front"));
    // A CanvasGroup above switches its subtree off the same way; one that does not block lets
    // presses through to what lies below.
    front->interactable = true;
    auto& group = front->gameObject().addComponent<CanvasGroup>();
    group.interactable = false;
    skytest::clickMouse(app, overlap);
    EXPECT_TRUE(recorder->calls.empty());
    // The group's interactable is still false. Turning off blocksRaycasts is what takes Front out
    // of the way, and the press lands on Back.
    group.blocksRaycasts = false;
    skytest::clickMouse(app, overlap);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Back"}));
}

TEST_F(Routing, AClickNeedsTheReleaseOverTheSameButton) {
    skytest::stepWith(app, {InputEvent::pointerDown(overlap)});
    EXPECT_TRUE(front->isPressed());
    skytest::stepWith(app, {InputEvent::pointerMove(nowhere)});
    skytest::stepWith(app, {InputEvent::pointerUp(nowhere)});
    // A release elsewhere still ends the press, so the button does not stay stuck down; it just is
    // not a click.
    EXPECT_FALSE(front->isPressed());
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(Routing, PressAndHoldReportsDownAndUp) {
    front->onPointerDown.add(skytest::callTo(*recorder, "down"));
    front->onPointerUp.add(skytest::callTo(*recorder, "up"));
    skytest::stepWith(app, {InputEvent::touchDown(1, overlap)});
    // Thirty steps without an event: the button stays held and "down" is not reported a second
    // time.
    app.step(30);
    EXPECT_TRUE(front->isPressed());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down"}));
    skytest::stepWith(app, {InputEvent::touchUp(1, overlap)});
    // The order matters to handlers: the release is reported before the click, which the recorder
    // notes under the button's name.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up", "Front"}));
}

TEST_F(Routing, APressOnTheUiNeverBecomesASwipe) {
    std::vector<std::string> swipes;
    swipeRecognizer().subscribe({.onSwipeEnd = [&](const Swipe& s) { swipes.emplace_back(s.directionName()); }});
    // This finger goes from x 800 to 500, past Back's left edge at 660, so it is off the button
    // when it lifts.
    skytest::dragFinger(app, 1, backOnly, backOnly + Vec2(-300, 0));  // starts on a button
    skytest::dragFinger(app, 2, nowhere, nowhere + Vec2(300, 0));     // starts on the 3D view
    // The first finger moved left, so a "Left" in this list would mean that the press on the
    // button had got through.
    EXPECT_EQ(swipes, (std::vector<std::string>{"Right"}));
    EXPECT_TRUE(recorder->calls.empty());  // released off the button: no click
}

TEST_F(Routing, ScriptedPressesByPathNameWhatStopsThem) {
    // One press that works comes first. It leaves a single call on record, and the count at the
    // end shows that the refused presses added none.
    EXPECT_TRUE(skytest::pressUi("Canvas/Back"));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Back"}));

    struct Case {
        const char* path;
        std::function<void()> setUp;
        const char* error;
    };
    // The cases run in this order on one scene and their changes add up. Back is still switched
    // off when the Label case runs, and the last case switches it on again so that the fade is the
    // reason reported.
    const std::vector<Case> cases = {
        {"Canvas/Missing", [] {}, "no object at 'Canvas/Missing'"},
        {"Canvas/Front", [&] { front->gameObject().setActive(false); }, "'Canvas/Front' is hidden (inactive)"},
        {"Canvas/Back", [&] { back->interactable = false; }, "'Canvas/Back' is not interactable"},
        {"Canvas/Back/Label", [] {}, "'Canvas/Back/Label' has no enabled button"},
        {"Canvas/Back", [&] {
             back->interactable = true;
             back->gameObject().addComponent<CanvasGroup>().alpha = 0;
         }, "'Canvas/Back' is hidden (faded out)"},
    };
    for (const Case& c : cases) {
        c.setUp();
        EXPECT_EQ(ui().press(c.path), c.error);
    }
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(Routing, DraggingAScrollAreaScrollsItsBarAndCancelsTheButtonUnderTheFinger) {
    // A 1000-wide viewport over a 3000-wide strip whose position lives in a scrollbar.
    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    Scene& s = app.scene();
    // Centred on x 960 and 1000 wide, so it covers pixels 460 to 1460.
    GameObject& viewport = skytest::addRect(s, *canvas, "Viewport", {0, -300}, {1000, 300}).gameObject();
    viewport.addComponent<Image>().color = {0, 0, 0, 0.3f};
    viewport.addComponent<RectMask>();
    // Anchored at the left middle, the strip starts flush with the viewport at 460 and runs 3000 -
    // 1000 = 2000 past its right edge.
    RectTransform& content = skytest::addRect(s, viewport, "Content", {0, 0}, {3000, 300}, {0, 0.5f});
    Button& thumb = skytest::addButton(s, content.gameObject(), "Thumb", {0, 0}, {200, 200}, recorder);
    // Both anchors move to the content's left edge, so the 500 set below counts from there and
    // puts the thumb's centre at 460 + 500 = 960. They are the same point, which keeps the size at
    // 200 x 200.
    thumb.gameObject().getComponent<RectTransform>()->anchorMin = {0, 0.5f};
    thumb.gameObject().getComponent<RectTransform>()->anchorMax = {0, 0.5f};
    thumb.gameObject().getComponent<RectTransform>()->setAnchoredPosition({500, 0});
    bar = &skytest::addRect(s, *canvas, "Bar", {0, -480}, {1000, 30}).gameObject().addComponent<Scrollbar>();
    scroll = &viewport.addComponent<ScrollRect>();
    scroll->content = &content;
    scroll->horizontalScrollbar = bar;
    scroll->onDrag.add(skytest::callTo(*recorder, "drag"));
    app.step();

    // Read after the step above and before the drag, since the thumb moves along with the strip.
    const Vec2 onThumb = skytest::screenCentre(thumb.gameObject());
    // Dragging left by 1000 units shows content 1000 further right: half of the 2000 overflow.
    skytest::dragMouse(app, onThumb, onThumb - Vec2(1000, 0), 4);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // The left edge started at 460 and followed the pointer 1000 pixels to the left.
    EXPECT_NEAR(content.screenRect().min.x, 460 - 1000, 0.5f);
    // One call for each of the 4 parts that dragMouse was asked for.
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "drag"), 4);
    // The press began on Thumb, but once it became a drag of the scroll area it no longer counts
    // as a click.
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "Thumb"), 0);
    // Setting the bar moves the strip; past the end it stops.
    bar->setValue(2);
    ui().layout();
    // At the end of its travel the strip's right edge meets the viewport's, at 1460.
    EXPECT_NEAR(content.screenRect().max.x, 1460, 0.5f);
}

}  // namespace
