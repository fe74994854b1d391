// The ad facade's rules: one live instance for the whole run, carried by the scenes' prefab.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "services/ads_manager.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"

namespace {

using game::AdsManager;

TEST(AdsManagerPrefab, TheFirstFacadeServesTheRunAndALaterCopyRemovesItsObject) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "menu", "objects": [
        { "prefab": "prefabs/ads_manager.json" } ] })", {}, "menu"), "");
    AdsManager* first = AdsManager::Instance;
    ASSERT_NE(first, nullptr);

    ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "level", "objects": [
        { "prefab": "prefabs/ads_manager.json", "name": "LevelAds" } ] })", {}, "level"), "");
    app.step();
    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(app.scene().find("LevelAds"), nullptr) << "the copy removes its whole object";
    EXPECT_EQ(app.scene().findObjectsOfType<AdsManager>().size(), 1u);

    app.loadBuilt([](platform::Scene& s) { s.create("Ground"); }, "next");
    EXPECT_EQ(AdsManager::Instance.get(), first) << "the facade survives scene loads";
    EXPECT_EQ(&first->gameObject(), app.scene().find("AdsManager"));
}

}  // namespace
