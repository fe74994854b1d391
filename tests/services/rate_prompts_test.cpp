// The rate-us prompt on the real menu scene (every fourth completed level, counted across runs,
// until it has been answered) and the star-rating panel (thanks for four stars or more, a short
// word for fewer, then it closes).
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/services/open_address.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/stored_keys.hpp"
#include "services/rating.hpp"
#include "services/sc_manager.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"
#include "support/test_app.hpp"

namespace {

using game::SC_Manager;
using skytest::MenuFixture;

// A result of -1 means the count was never stored, which a plain 0 after the prompt opened could
// not show.
int playedCount() { return platform::store().getInt(progress::kPlayedLevelsCount, -1); }

TEST(RatePrompt, EveryFourthEventOpensItUntilAnsweredAndTheCountSurvivesRestarts) {
    MenuFixture fx([] { platform::store().setInt(progress::kPlayedLevelsCount, 2); });  // two from an earlier run
    fx.app().step(2, MenuFixture::kFrame);
    SC_Manager& rate = *SC_Manager::SC_Instance;
    // The stored 2 becomes 3 and nothing opens. The next event is the fourth: it sets the count
    // back to 0 and opens the prompt.
    rate.RateUsPanelEvent();
    EXPECT_EQ(playedCount(), 3);
    EXPECT_FALSE(rate.RPU_Root->activeSelf());
    rate.RateUsPanelEvent();
    EXPECT_EQ(playedCount(), 0);
    EXPECT_TRUE(rate.RPU_Root->activeSelf());

    // Escape answers "not now": the buttons go quiet at once, the prompt goes a second later.
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    skytest::pressKey(fx.app(), platform::Key::Escape);
    EXPECT_FALSE(rate.RPU_RateButton->interactable);
    EXPECT_FALSE(rate.RPU_NotNowButton->interactable);
    // The fallback is true, so reading false proves that the answer was written, and that this
    // happened at once, before the prompt has gone.
    EXPECT_FALSE(platform::store().getBool(progress::kIsShowRateUs, true));
    fx.app().stepSeconds(1.1, MenuFixture::kFrame);
    EXPECT_FALSE(rate.RPU_Root->activeSelf());
    // The buttons are switched on again once the prompt is hidden, so the quiet state does not
    // outlast it.
    EXPECT_TRUE(rate.RPU_RateButton->interactable);

    // Starting from 0, these four events count 1, 2, 3 and back to 0, the point where the prompt
    // would open. The stored answer alone keeps it shut.
    for (int i = 0; i < 4; ++i) rate.RateUsPanelEvent();
    EXPECT_EQ(playedCount(), 0) << "the count runs on";
    EXPECT_FALSE(rate.RPU_Root->activeSelf()) << "answered once, never again";
}

TEST(RatePrompt, RateNowOpensTheStorePageOnce) {
    // With 3 already stored, a single event is the fourth and opens the prompt.
    MenuFixture fx([] { platform::store().setInt(progress::kPlayedLevelsCount, 3); });
    fx.app().step(2, MenuFixture::kFrame);
    SC_Manager::SC_Instance->RateUsPanelEvent();
    fx.app().stepSeconds(0.5, MenuFixture::kFrame);
    EXPECT_EQ(platform::ui().press("RateUs/RPU_Root/RPU_Panel/RateNow"), "");
    EXPECT_NE(platform::ui().press("RateUs/RPU_Root/RPU_Panel/RateNow"), "") << "a second press finds it quiet";
    // This is a reference to the live list, so the same name sees it empty now and holding one
    // address after the wait.
    const auto& opened = platform::engine().module<platform::AddressOpener>()->opened();
    EXPECT_TRUE(opened.empty()) << "the page opens as the prompt goes";
    fx.app().stepSeconds(1.1, MenuFixture::kFrame);
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("?id="), std::string::npos) << opened[0];
}

TEST(Rating, FourStarsThankTheRaterFewerAskForFeedbackThenClose) {
    // The cases sit on both sides of the border, 4 and 3, and at both ends, 5 and 0.
    struct Case {
        int stars;
        bool thanks;
    } cases[] = {{4, true}, {5, true}, {3, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        skytest::TestApp app;
        game::Rating* rating = nullptr;
        app.loadBuilt([&](platform::Scene& s) {
            rating = &s.create("Rating").addComponent<game::Rating>();
            rating->enjoyingPanel = &s.create("Enjoying");
            rating->thankuPanel = &s.create("Thanks");
            rating->feedpanel = &s.create("Feedback");
            rating->thankuPanel->setActive(false);
            rating->feedpanel->setActive(false);
            for (int i = 0; i < 5; ++i) rating->star_Img.emplace_back(&s.create("Star" + std::to_string(i)));
        });
        rating->Star_Rate_Work(c.stars);
        // Stars light from the left: a rating of 3 leaves stars 0, 1 and 2 active and turns 3 and
        // 4 off.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rating->star_Img[i]->activeSelf(), i < c.stars) << i;
        // The panels change one second after the rating, and the extra 0.05 steps past that
        // moment. Thanks takes the place of the question panel, while feedback appears with that
        // panel still active.
        app.stepSeconds(1.05);
        EXPECT_EQ(rating->thankuPanel->activeSelf(), c.thanks);
        EXPECT_EQ(rating->feedpanel->activeSelf(), !c.thanks);
        EXPECT_EQ(rating->enjoyingPanel->activeSelf(), !c.thanks);
        // After another second the feedback panel and the question panel behind it are both
        // closed.
        app.stepSeconds(1.05);
        EXPECT_FALSE(rating->feedpanel->activeSelf());
        EXPECT_FALSE(rating->enjoyingPanel->activeSelf());
    }
}

}  // namespace
