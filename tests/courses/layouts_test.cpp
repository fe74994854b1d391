// Every one of the thirty layout slots holds a course a car can drive: a layout root with its
// pickup groups, a racing line along the road, a checkpoint and a finish.
#include <gtest/gtest.h>

#include "level/checkpoint.hpp"
#include "level/level.hpp"
#include "level/level_manager.hpp"
#include "level/racing_line.hpp"
#include "platform/core/game_object.hpp"
#include "support/level_fixture.hpp"

namespace {

using platform::GameObject;

bool hasTagBelow(const GameObject& root, std::string_view tag) {
    if (root.compareTag(tag)) return true;
    for (const platform::Transform* child : root.transform().children())
        if (hasTagBelow(child->gameObject(), tag)) return true;
    return false;
}

TEST(Layouts, EverySlotHoldsADrivableCourse) {
    skytest::LevelFixture level(1);
    auto* manager = level.app().scene().findObjectOfType<game::LevelManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Levels.size(), 30u);
    ASSERT_EQ(manager->skyboxes.size(), 3u);
    for (size_t i = 0; i < manager->Levels.size(); ++i) {
        SCOPED_TRACE("layout entry " + std::to_string(i));
        GameObject* root = manager->Levels[i];
        ASSERT_NE(root, nullptr);
        const auto* layout = root->getComponent<game::Level>();
        ASSERT_NE(layout, nullptr);
        ASSERT_TRUE(layout->CoinsParent && layout->TimersParent);
        EXPECT_TRUE(layout->CoinsParent->transform().isChildOf(root->transform()));
        EXPECT_TRUE(layout->TimersParent->transform().isChildOf(root->transform()));
        EXPECT_GT(layout->CoinsParent->transform().childCount(), 5);
        EXPECT_GT(layout->TimersParent->transform().childCount(), 0);

        const auto* line = root->getComponent<game::RacingLine>();
        ASSERT_NE(line, nullptr);
        ASSERT_GE(line->count(), 4);
        EXPECT_EQ(line->speeds.size(), line->points.size());
        EXPECT_EQ(line->tilts.size(), line->points.size());
        for (int p = 1; p < line->count(); ++p) EXPECT_GE(line->points[p].z, line->points[p - 1].z);

        EXPECT_TRUE(hasTagBelow(*root, "CompleteTag"));
        EXPECT_FALSE(root->getComponentsInChildren<game::checkpoint>(true).empty());
    }
}

}  // namespace
