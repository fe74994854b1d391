// The level slider: its layout, where it steers on its first frame, one thumbnail per arrow,
// the drag that takes over, and easing that follows time rather than the frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/mm_controller.hpp"
#include "frontend/slider_menu.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/scrollbar.hpp"
#include "progress/stored_keys.hpp"
#include "support/ui_builder.hpp"

namespace {

using game::SliderMenu;

// Builds a slider on a bare canvas, lets time pass and reads the result from its scrollbar. The
// bar runs from 0 to 1, so with n thumbnails number i rests at i / (n - 1), and middleAt turns a
// bar value back into that number. The tests compare these numbers after arrow presses, a drag or
// the first frame's own steering. These sizes give each thumbnail a slot of 200 + 2 * 20 = 240
// units.
constexpr float kWidth = 200, kMargin = 20, kScale = 1.4f;

// A slider over `thumbnails` thumbnails, on its first frame.
SliderMenu& addSlider(skytest::TestApp& app, int thumbnails) {
    SliderMenu* slider = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        platform::GameObject& canvas = skytest::addCanvas(s);
        platform::RectTransform& content = skytest::addRect(s, canvas, "Content", {0, 0}, {100, 100});
        auto& bar = skytest::addRect(s, canvas, "Bar", {0, -480}, {1000, 30}).gameObject().addComponent<platform::Scrollbar>();
        slider = &s.create("Slider").addComponent<SliderMenu>();
        slider->ScrollContent = &content;
        slider->HorizontalScrollBar = &bar;
        slider->Enable_Show_ScrollBar = true;
        slider->Element_Width = kWidth;
        slider->Element_Height = 120;
        slider->Element_Margin = kMargin;
        slider->Element_Scale = kScale;
        slider->Transition_In = slider->Transition_Out = 0.2f;
        // The thumbnails start as 10 by 10 squares at the origin, so the positions checked later
        // must come from the slider's own layout. A count of 0 leaves the list empty.
        for (int i = 0; i < thumbnails; ++i)
            slider->LevelThumbnails.emplace_back(&skytest::addRect(s, content.gameObject(), "Thumb" + std::to_string(i), {0, 0},
                                                                   {10, 10}).gameObject());
    });
    return *slider;
}

float barValue(const SliderMenu& slider) { return slider.HorizontalScrollBar->value(); }

TEST(SliderMenu, LaysTheThumbnailsOutWithAnEmptySlotAtEachEnd) {
    skytest::TestApp app;
    SliderMenu& slider = addSlider(app, 30);
    // Thirty thumbnails have 29 gaps between them.
    EXPECT_FLOAT_EQ(slider.ScrollSteps, 1.0f / 29);
    // The empty first slot shifts all centres by 240, so thumbnail i sits at (2i + 3) half slots
    // of 120. For i = 4 that is 11 * 120 = 1320.
    EXPECT_FLOAT_EQ(slider.LevelThumbnails[4]->transform().localPosition().x, 11 * (kWidth / 2 + kMargin));
    // Thirty slots plus one empty slot at each end: 32 * 240 = 7680.
    EXPECT_FLOAT_EQ(slider.ScrollContent->size().x, (kWidth + 2 * kMargin) * 32);
}

TEST(SliderMenu, FirstFrameSteersToTheLevelPickedLastOrTheLastOneOpened) {
    struct Case {
        int picked, unlocked, thumbnail;
    };
    // The picked number serves as the index while it is in reach: 5 of 12 gives 5. Above the
    // unlocked count the last open one wins, so 20 of 12 gives 12 - 1 = 11. The strip's own end
    // limits it too: 40 of 45 gives 29.
    for (const Case c : {Case{5, 12, 5}, Case{0, 12, 0}, Case{20, 12, 11}, Case{3, 45, 3}, Case{40, 45, 29}}) {
        SCOPED_TRACE(std::to_string(c.picked) + " of " + std::to_string(c.unlocked));
        skytest::TestApp app;
        // The count and the picked level must both be set before addSlider, because the slider
        // takes its target from them on its first frame.
        platform::store().setInt(progress::kLevelsUnlocked, c.unlocked);
        game::MMController::currentLevel = c.picked;
        SliderMenu& slider = addSlider(app, 30);
        app.stepSeconds(4);
        EXPECT_NEAR(barValue(slider), float(c.thumbnail) / 29, 1e-3f);
        EXPECT_EQ(slider.middleAt(barValue(slider)), c.thumbnail);
        // The middle one has grown and draws over the rest; the others are back at scale 1.
        platform::Transform& middle = slider.LevelThumbnails[size_t(c.thumbnail)]->transform();
        EXPECT_NEAR(middle.localScale().x, kScale, 1e-3f);
        EXPECT_EQ(middle.parent()->children().back(), &middle);
        // Compares with thumbnail 0, or with 1 when 0 is the middle one. The lookup goes through
        // LevelThumbnails, since drawing the middle one last changes the order of the children.
        EXPECT_NEAR(slider.LevelThumbnails[size_t(c.thumbnail == 0 ? 1 : 0)]->transform().localScale().x, 1, 1e-3f);
    }
}

TEST(SliderMenu, EachArrowMovesOneThumbnailAndADragTakesOver) {
    skytest::TestApp app;
    SliderMenu& slider = addSlider(app, 30);
    app.stepSeconds(2);
    ASSERT_EQ(slider.middleAt(barValue(slider)), 0);

    slider.PreviousButton();  // at the left end already
    EXPECT_FLOAT_EQ(slider.k, 0);
    EXPECT_TRUE(slider.ButtonClicked);
    // Three presses without a frame between them must add up, so the bar ends at 3/29 and not at
    // 1/29.
    for (int press = 0; press < 3; ++press) slider.NextButton();
    app.stepSeconds(3);
    EXPECT_EQ(slider.middleAt(barValue(slider)), 3);
    // Forty presses are more than the 29 gaps, so the target has to stop at the right end.
    for (int press = 0; press < 40; ++press) slider.NextButton();
    EXPECT_FLOAT_EQ(slider.k, 1);

    // A drag hands the strip to the finger: the arrows' target no longer pulls it.
    slider.HorizontalScrollBar->setValue(10.0f / 29);
    slider.ContentDrag();
    EXPECT_FALSE(slider.ButtonClicked);
    app.stepSeconds(3);
    EXPECT_EQ(slider.middleAt(barValue(slider)), 10);
}

TEST(SliderMenu, EasesTheSameInTheSameTimeAtAnyFrameRate) {
    float values[2];
    const double frames[2] = {1.0 / 30, 1.0 / 120};
    for (int run = 0; run < 2; ++run) {
        skytest::TestApp app;
        SliderMenu& slider = addSlider(app, 30);
        slider.DesktopPlatform = true;  // only the arrows' pull, no settling in between
        for (int press = 0; press < 8; ++press) slider.NextButton();
        // The same 0.3 s is 9 frames in the first run and 36 in the second.
        app.stepSeconds(0.3, frames[run]);
        values[run] = barValue(slider);
    }
    EXPECT_GT(values[0], 0.05f) << "it has moved";
    // Eight presses aim at 8/29, about 0.276. Together with the lower bound this catches the bar
    // in mid-move; at rest or on arrival both runs would agree whatever the easing did.
    EXPECT_LT(values[0], 8.0f / 29 - 0.01f) << "and not yet arrived";
    EXPECT_NEAR(values[0], values[1], 0.01f);
}

TEST(SliderMenu, NoThumbnailsOrOneAreSafe) {
    // Dividing by the number of gaps breaks down here, as one thumbnail has 0 gaps and none would
    // give -1. The bar must still hold a finite value after both arrows and thirty frames.
    for (int thumbnails : {0, 1}) {
        SCOPED_TRACE(thumbnails);
        skytest::TestApp app;
        SliderMenu& slider = addSlider(app, thumbnails);
        slider.NextButton();
        slider.PreviousButton();
        app.step(30);
        EXPECT_TRUE(slider.k >= 0 && slider.k <= 1);
        EXPECT_TRUE(std::isfinite(barValue(slider)));
    }
}

}  // namespace
