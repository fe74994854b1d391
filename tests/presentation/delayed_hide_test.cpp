// Objects that hide or destroy themselves a while after they are enabled: on game time
// (PanelDisable) or on real time (DisableMe).
#include <gtest/gtest.h>

#include "presentation/disable_me.hpp"
#include "presentation/panel_disable.hpp"
#include "support/test_app.hpp"

namespace {

using platform::GameObject;

TEST(PanelDisable, StaysUpWhileTheGameIsFrozenAndGoesOnceTimeRuns) {
    skytest::TestApp app;
    GameObject* notice = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        notice = &s.create("CheckpointNotice");
        notice->addComponent<game::PanelDisable>();  // the default two seconds
    });
    platform::setTimeScale(0);
    app.stepSeconds(5);
    EXPECT_TRUE(notice->activeSelf());

    platform::setTimeScale(1);
    app.stepSeconds(1.9);
    EXPECT_TRUE(notice->activeSelf());
    app.stepSeconds(0.2);
    EXPECT_FALSE(notice->activeSelf());
}

TEST(DisableMe, HidesOrDestroysOnRealTimeEvenWhileTheGameIsFrozen) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "hide");
        skytest::TestApp app;
        platform::Ref<GameObject> toast;
        app.loadBuilt([&](platform::Scene& s) {
            toast = &s.create("Toast");
            auto& me = toast->addComponent<game::DisableMe>();
            me.destroy = destroy;
            me.time = 0.5f;
        });
        platform::setTimeScale(0);
        app.stepSeconds(0.3);

        // Shown again: the countdown starts over from this enabling.
        toast->setActive(false);
        toast->setActive(true);
        app.stepSeconds(0.4);
        ASSERT_TRUE(toast);
        EXPECT_TRUE(toast->activeSelf());
        app.stepSeconds(0.15);
        if (destroy) {
            EXPECT_FALSE(toast);
        } else {
            ASSERT_TRUE(toast);
            EXPECT_FALSE(toast->activeSelf());
        }
    }
}

}  // namespace
