// The audio manager: every cue on its own source, the car-change fade, and the one manager that
// serves the whole run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/type_registry.hpp"
#include "support/scene_fixture.hpp"
#include "support/test_app.hpp"

namespace {

using game::AudioManager;
using platform::AudioSource;

// A manager object with one child source per source field, each playing a long clip so that
// a restart shows in the play position.
AudioManager& addManager(platform::Scene& scene, const std::string& name) {
    platform::GameObject& object = scene.create(name);
    auto& manager = object.addComponent<AudioManager>();
    // Walking the type's field list gives a newly added source field its child without a change
    // here. It relies on each field being a reference to an AudioSource. The child takes the
    // field's name.
    for (const platform::FieldInfo& field : manager.typeInfo()->fields) {
        auto& source = scene.create(field.name, &object.transform()).addComponent<AudioSource>();
        source.clip.name = "gameplay_music";
        // A source that started by itself would break the checks that only the cue's own source
        // plays.
        source.playOnAwake = false;
        field.type->setRef(field.address(manager), &source);
    }
    return manager;
}

// The cast is unchecked and the found field is dereferenced at once, so the name must be that of
// an existing AudioSource reference field, and the reference must be set.
AudioSource& sourceOf(AudioManager& manager, const std::string& field) {
    return *static_cast<platform::Ref<AudioSource>*>(manager.typeInfo()->findField(field)->address(manager))->get();
}

// Calls the cue by name through the type registry, as the table of cues needs. A failed ASSERT
// returns only from this helper, so the calling test runs on.
void callCue(AudioManager& manager, const std::string& cue) {
    const platform::MethodInfo* method = manager.typeInfo()->findMethod(cue);
    ASSERT_NE(method, nullptr) << cue;
    method->call(manager, {});
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is made inside the scene builder, so the pointer is valid only once
        // loadBuilt has run it.
        app.loadBuilt([this](platform::Scene& s) { manager = &addManager(s, "AudioManager"); }, "menu");
    }
    AudioSource& car() { return *manager->CarChangeSound; }

    skytest::TestApp app;
    AudioManager* manager = nullptr;
};

// Cue and source are paired by hand because the names follow no single rule: PlayButtonSound plays
// the field PlayButton, while PlayClickButtonSound plays ClickButtonSound.
struct PlayCue {
    const char* cue;
    const char* source;
};

TEST_F(AudioManagerTest, EachCuePlaysOnlyItsOwnSourceAndRestartsItWhenPlaying) {
    const PlayCue cues[] = {
        {"PlayMainMenuMusic", "MainMenuMusic"},
        {"PlayGamePlayMusic", "GamePlayMusic"},
        {"PlaySelectButtonSound", "SelectButtonSound"},
        {"PlayButtonSound", "PlayButton"},
        {"PlayClickButtonSound", "ClickButtonSound"},
        {"PlayCheckPointSound", "CheckPointSound"},
        {"PlayRespawnSound", "RespawnSound"},
        {"PlayCoinCollectSound", "CoinCollectSound"},
        {"PlayClockCollectSound", "ClockCollectSound"},
        {"PlayMainMenuTransitionSound", "MainMenuTransitionSound"},
        {"PlayCarSelectionTransitionSound", "CarSelectionTransitionSound"},
        {"PlayStoreTransitionSound", "StoreTransitionSound"},
        {"PlayCameraTransitionSound", "CameraTransitionSound"},
        {"PlayModeTransitionSound", "ModeTransitionSound"},
        {"PlayPanelBackTransitionSound", "PanelBackTransitionSound"},
    };
    for (const PlayCue& c : cues) {
        SCOPED_TRACE(c.cue);
        AudioSource& source = sourceOf(*manager, c.source);
        callCue(*manager, c.cue);
        EXPECT_TRUE(source.isPlaying());
        // Checks all the fields, so a cue that also starts some other source fails too.
        for (const platform::FieldInfo& f : manager->typeInfo()->fields)
            EXPECT_EQ(sourceOf(*manager, f.name).isPlaying(), f.name == c.source) << f.name;

        // Half a second moves the play position past 0.4, so a position below 0.05 after the
        // second call can only come from a restart, not from a call that was ignored.
        app.stepSeconds(0.5);
        EXPECT_GT(source.time(), 0.4f);
        callCue(*manager, c.cue);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_LT(source.time(), 0.05f);
        // The next row expects silence from every source but its own.
        source.stop();
    }
}

TEST_F(AudioManagerTest, StopCuesStopTheMusic) {
    manager->PlayMainMenuMusic();
    // Starting one music does not stop the other: both play until each gets its own stop cue.
    manager->PlayGamePlayMusic();
    app.step();
    manager->StopMainMenuMusic();
    EXPECT_FALSE(manager->MainMenuMusic->isPlaying());
    EXPECT_TRUE(manager->GamePlayMusic->isPlaying());
    manager->StopGamePlayMusic();
    EXPECT_FALSE(manager->GamePlayMusic->isPlaying());
}

TEST_F(AudioManagerTest, CarChangeFadesInToItsVolumeInFifteenStepsOfRealTimeWhilePaused) {
    car().volume = 0.75f;
    // With the time scale at 0 scaled time stands still, so the fade can only finish if its waits
    // count real time.
    platform::setTimeScale(0);
    manager->PlayCarChangeSound();
    EXPECT_TRUE(car().isPlaying());
    EXPECT_FLOAT_EQ(car().volume, 0);

    std::set<int> stepsSeen;
    // The fade takes 0.75 s in fifteen steps, or 0.05 s each. Frames of 0.005 s give about ten
    // looks per step, so none is missed.
    const double dt = 1.0 / 200;
    ASSERT_TRUE(app.stepUntil(
        [&] {
            // One step is 0.75 / 15 = 0.05, so a volume of 0.3 reads as step 6.
            const float steps = car().volume / (0.75f / 15);
            EXPECT_NEAR(steps, std::round(steps), 1e-3) << "the volume moves in whole steps";
            stepsSeen.insert(int(std::lround(steps)));
            return manager->runningSequences() == 0;
        },
        0.75 + 16 * dt, dt));
    EXPECT_GE(app.clock().now(), 0.75);
    // Fifteen rises and the silent start make sixteen different levels, 0 to 15.
    EXPECT_EQ(stepsSeen.size(), 16u);
    EXPECT_NEAR(car().volume, 0.75f, 1e-5);
    EXPECT_TRUE(car().isPlaying());
}

TEST_F(AudioManagerTest, CarChangeAtVolumeZeroPlaysSilentlyThroughFifteenZeroWaits) {
    car().volume = 0;
    manager->PlayCarChangeSound();
    EXPECT_TRUE(car().isPlaying());
    // A step waits in proportion to the volume, so at volume 0 the waits are zero long. Each still
    // takes a frame: the sequence is alive before each of the fifteen frames and gone after the
    // last.
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(manager->runningSequences(), 1) << frame;
        app.step();
        EXPECT_EQ(car().volume, 0);
    }
    EXPECT_EQ(manager->runningSequences(), 0);
    EXPECT_TRUE(car().isPlaying());
}

TEST_F(AudioManagerTest, ASecondFadeStartedPartWayReadsThePartVolumeAndBothEndAtFull) {
    car().volume = 1;
    manager->PlayCarChangeSound();
    // The slack of 1e-4 is for rounding in the summed float steps, which could leave the sixth
    // just under 0.4.
    ASSERT_TRUE(app.stepUntil([&] { return car().volume >= 6.0f / 15 - 1e-4f; }, 1.0, 1.0 / 200));
    ASSERT_NEAR(car().volume, 0.4f, 1e-4);

    // The first fade is not cancelled, so two run side by side on one volume. If each adds its own
    // steps, the first has nine of 1/15 left, which is 0.6, and the second brings fifteen of
    // 0.4/15, which is 0.4, so together they reach 1.
    manager->PlayCarChangeSound();
    EXPECT_EQ(car().volume, 0);
    EXPECT_EQ(manager->runningSequences(), 2);
    ASSERT_TRUE(app.stepUntil([&] { return manager->runningSequences() == 0; }, 2.0, 1.0 / 200));
    EXPECT_NEAR(car().volume, 1.0f, 1e-4);
}

TEST_F(AudioManagerTest, AnUnsetSourceIsSkippedWithALogLine) {
    manager->ClickButtonSound.reset();
    manager->CarChangeSound.reset();
    manager->PlayClickButtonSound();
    manager->PlayCarChangeSound();
    EXPECT_TRUE(platform::logContains("ClickButtonSound is not set"));
    // The car change cue must give up before it starts a fade, which would have no source to work
    // on.
    EXPECT_EQ(manager->runningSequences(), 0);
}

// The manager as the scenes carry it: the prefab, once in the menu and again in every level.
TEST(AudioManagerPrefab, TheFirstServesTheRunAndEachLaterCopyGoesWithItsObject) {
    skytest::TestApp app;
    ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "menu", "objects": [
        { "prefab": "prefabs/audio_manager.json" } ] })", {}, "menu"), "");
    AudioManager* first = AudioManager::Instance;
    ASSERT_NE(first, nullptr);
    for (const platform::FieldInfo& field : first->typeInfo()->fields) {
        SCOPED_TRACE(field.name);
        AudioSource& source = sourceOf(*first, field.name);
        EXPECT_EQ(source.transform().parent(), &first->transform());
        EXPECT_FALSE(source.isPlaying()) << "nothing plays until its cue";
        // Only the two music sources loop; the others end by themselves.
        EXPECT_EQ(source.loop, field.name == "MainMenuMusic" || field.name == "GamePlayMusic");
    }
    // The baseline for the loads below: a later copy that left even one child source behind would
    // raise the count.
    const size_t objects = app.scene().objectCount();

    // Level after level: the scene holds one manager and one set of sources, as after the first.
    for (int load = 0; load < 3; ++load) {
        // The copy has a name of its own, so find can tell whether it is gone while the first
        // manager remains.
        ASSERT_EQ(skytest::loadSceneText(app, R"({ "scene": "level", "objects": [
            { "prefab": "prefabs/audio_manager.json", "name": "LevelAudio" } ] })", {}, "level"), "");
        app.step();
        EXPECT_EQ(AudioManager::Instance.get(), first);
        EXPECT_EQ(app.scene().find("LevelAudio"), nullptr);
        EXPECT_EQ(app.scene().findObjectsOfType<AudioManager>().size(), 1u);
        EXPECT_EQ(app.scene().objectCount(), objects);
    }

    // This scene brings no manager, so the one found in it must have been carried over, with
    // sources that still play.
    app.loadBuilt([](platform::Scene& s) { s.create("Ground"); }, "next");
    EXPECT_EQ(&AudioManager::Instance->gameObject(), app.scene().find("AudioManager"));
    EXPECT_NE(app.scene().find("Ground"), nullptr);
    AudioManager::Instance->PlayGamePlayMusic();
    EXPECT_TRUE(first->GamePlayMusic->isPlaying());
}

}  // namespace
