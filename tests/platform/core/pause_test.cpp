// Pause holds: the game's one way to freeze play.
#include <gtest/gtest.h>

#include "platform/core/pause.hpp"
#include "support/test_app.hpp"

namespace {

class Freezer : public platform::Component {
public:
    platform::PauseHold hold;
};

TEST(Pause, GameTimeStandsStillWhileAnyHoldIsTakenWhateverTheTimeScale) {
    skytest::TestApp app;
    platform::PauseHold panel, ad;
    panel.take();
    ad.take();
    panel.take();  // taken twice, still one hold
    app.step();
    const float frozenAt = app.time().time;
    platform::setTimeScale(1);  // a writer of the time scale does not undo a freeze
    app.step(10);
    EXPECT_EQ(app.time().time, frozenAt);
    EXPECT_GT(app.time().unscaledDeltaTime, 0);

    panel.release();  // the ad still holds the game
    app.step();
    EXPECT_TRUE(platform::paused());
    EXPECT_EQ(app.time().time, frozenAt);

    ad.release();
    ad.release();  // released twice, nothing more
    app.step();
    EXPECT_FALSE(platform::paused());
    EXPECT_GT(app.time().time, frozenAt);
}

TEST(Pause, AHoldEndsWithItsOwner) {
    skytest::TestApp app;
    Freezer* freezer = nullptr;
    app.loadBuilt([&](platform::Scene& s) { freezer = &s.create("Panel").addComponent<Freezer>(); });
    freezer->hold.take();
    ASSERT_TRUE(platform::paused());
    platform::destroy(freezer->gameObject());
    app.step();
    EXPECT_FALSE(platform::paused());
}

}  // namespace
