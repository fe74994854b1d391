/*
 * Checks how a level number from 1 to 90 splits into mode, place, layout and sky, and how storage
 * keys are built from numbers. The functions are called directly, without an app or a scene.
 */
#include <gtest/gtest.h>

#include "progress/level_number.hpp"
#include "progress/stored_keys.hpp"

namespace {

TEST(LevelNumber, ModesPlacesLayoutsAndSkies) {
    // The rows sit on the edges of the blocks of 30. For level 65, 64 / 30 is 2, giving mode 3 and
    // sky 2, and the remainder 4 gives layout 4 and place 5.
    const struct {
        int level, mode, place, layout, sky;
    } cases[] = {
        {1, 1, 1, 0, 0},   {30, 1, 30, 29, 0}, {31, 2, 1, 0, 1},
        {35, 2, 5, 4, 1},  {60, 2, 30, 29, 1}, {61, 3, 1, 0, 2},
        {65, 3, 5, 4, 2},  {90, 3, 30, 29, 2},
    };
    for (const auto& c : cases) {
        const auto p = progress::levelPlace(c.level);
        ASSERT_TRUE(p) << c.level;
        EXPECT_EQ(p->mode, c.mode) << c.level;
        EXPECT_EQ(p->place, c.place) << c.level;
        EXPECT_EQ(p->layoutIndex, c.layout) << c.level;
        EXPECT_EQ(p->sky, c.sky) << c.level;
    }
    EXPECT_FALSE(progress::levelPlace(0));
    EXPECT_FALSE(progress::levelPlace(91));
}

TEST(StoredKeys, BuiltKeysAppendThePlainNumber) {
    EXPECT_EQ(progress::levelKey(12), "Level12");
    // The key builder has no upper limit: 91 gets a key although levelPlace refuses it.
    EXPECT_EQ(progress::levelKey(91), "Level91");
    EXPECT_EQ(progress::carKey(2), "Cars2");
}

}  // namespace
