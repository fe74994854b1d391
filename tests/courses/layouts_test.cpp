// The thirty layout slots of the level scene: each holds a course a car can drive (a layout
// root with its pickup groups, a racing line, a checkpoint, and a finish or a runway), no two
// share a track, and every course lies well inside the lake, so a car that leaves it comes down
// in the water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "level/checkpoint.hpp"
#include "level/level.hpp"
#include "level/level_manager.hpp"
#include "level/racing_line.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "support/level_fixture.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

bool hasTagBelow(const GameObject& root, std::string_view tag) {
    if (root.compareTag(tag)) return true;
    for (const platform::Transform* child : root.transform().children())
        if (hasTagBelow(child->gameObject(), tag)) return true;
    return false;
}

// The layout each of the thirty places plays, in a level scene of its own: a load reads only
// the layout of the stored level, so the other entries of the loader's list stay null.
void forEachLayout(const std::function<void(int place, skytest::LevelFixture&, GameObject& root)>& check) {
    for (int place = 1; place <= 30; ++place) {
        SCOPED_TRACE("layout " + std::to_string(place));
        skytest::LevelFixture level(place);
        auto* manager = level.app().scene().findObjectOfType<game::LevelManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->Levels.size(), 30u);
        for (size_t i = 0; i < manager->Levels.size(); ++i) {
            if (int(i) == place - 1) continue;
            EXPECT_EQ(manager->Levels[i].get(), nullptr) << "entry " << i << " was loaded too";
        }
        GameObject* root = manager->Levels[size_t(place - 1)];
        ASSERT_NE(root, nullptr);
        check(place, level, *root);
    }
}

std::vector<const GameObject*> trackPieces(const GameObject& root) {
    std::vector<const GameObject*> out;
    if (const platform::Transform* track = root.transform().find("Track"))
        for (const platform::Transform* piece : track->children()) out.push_back(&piece->gameObject());
    return out;
}

TEST(Layouts, EverySlotHoldsADrivableCourse) {
    forEachLayout([](int, skytest::LevelFixture& level, GameObject& root) {
        EXPECT_EQ(level.app().scene().findObjectOfType<game::LevelManager>()->skyboxes.size(), 3u);
        const auto* layout = root.getComponent<game::Level>();
        ASSERT_NE(layout, nullptr);
        ASSERT_TRUE(layout->CoinsParent && layout->TimersParent);
        EXPECT_TRUE(layout->CoinsParent->transform().isChildOf(root.transform()));
        EXPECT_TRUE(layout->TimersParent->transform().isChildOf(root.transform()));
        EXPECT_GT(layout->CoinsParent->transform().childCount(), 5);
        EXPECT_GT(layout->TimersParent->transform().childCount(), 0);

        const auto* line = root.getComponent<game::RacingLine>();
        ASSERT_NE(line, nullptr);
        ASSERT_GE(line->count(), 4);
        EXPECT_EQ(line->speeds.size(), line->points.size());
        EXPECT_EQ(line->tilts.size(), line->points.size());

        // Won at a finish, or by parking the aircraft on its runway.
        EXPECT_TRUE(hasTagBelow(root, "CompleteTag") || hasTagBelow(root, "Runway"));
        EXPECT_FALSE(root.getComponentsInChildren<game::checkpoint>(true).empty());
    });
}

// A track is its pieces and where they stand; two layouts with the same are one course twice.
TEST(Layouts, NoTwoShareATrack) {
    std::map<std::string, int> seen;
    forEachLayout([&](int place, skytest::LevelFixture&, GameObject& root) {
        std::ostringstream track;
        track.precision(1);
        track << std::fixed;
        for (const GameObject* piece : trackPieces(root)) {
            const Vec3 at = piece->transform().localPosition(), size = piece->transform().localScale();
            const Vec3 euler = platform::eulerFromQuat(piece->transform().localRotation());
            track << piece->name() << ' ' << at.x << ' ' << at.y << ' ' << at.z << ' ' << euler.y << ' ' << size.x
                  << ' ' << size.z << ';';
        }
        const auto [it, fresh] = seen.emplace(track.str(), place);
        EXPECT_TRUE(fresh) << "layouts " << it->second << " and " << place << " have the same track";
    });
    EXPECT_EQ(seen.size(), 30u);
}

// Every piece of every course stands over the lake's water (or the drop zone's island, which the
// water surrounds), far enough from the far shore that no flight off a ramp can reach it.
TEST(Layouts, EveryCourseLiesInsideTheLake) {
    constexpr float kShoreMargin = 60;
    forEachLayout([](int, skytest::LevelFixture& level, GameObject& root) {
        float x0 = INFINITY, x1 = -INFINITY, z0 = INFINITY, z1 = -INFINITY;
        for (const platform::Transform* sheet : level.object("Lake").transform().children()) {
            const platform::Transform* zone = sheet->find("CrashZone");
            ASSERT_NE(zone, nullptr);
            EXPECT_TRUE(zone->gameObject().compareTag("Explosive"));
            ASSERT_TRUE(zone->gameObject().getComponent<platform::BoxCollider>()->isTrigger());
            const Vec3 at = sheet->position(), size = sheet->lossyScale();
            x0 = std::min(x0, at.x - size.x / 2);
            x1 = std::max(x1, at.x + size.x / 2);
            z0 = std::min(z0, at.z - size.z / 2);
            z1 = std::max(z1, at.z + size.z / 2);
        }
        for (const GameObject* piece : trackPieces(root)) {
            const Vec3 at = piece->transform().position();
            EXPECT_TRUE(at.x > x0 + kShoreMargin && at.x < x1 - kShoreMargin && at.z > z0 + kShoreMargin &&
                        at.z < z1 - kShoreMargin)
                << piece->name() << " at (" << at.x << ", " << at.z << ")";
        }
    });
}

}  // namespace
