// Car selection on the real menu scene: the carousel's swipes and keys, its bars, its buy and
// confirm rules, and the showroom that shows the car picked and pages its card strip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_manager.hpp"
#include "level/game_manager_script.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "progress/stored_keys.hpp"
#include "support/input_driver.hpp"
#include "support/menu_fixture.hpp"
#include "support/ui_builder.hpp"
#include "vehicles/car_selection_controller.hpp"
#include "vehicles/swipejhaz.hpp"

namespace {

using game::MMController;
using game::swipejhaz;
using Screen = MMController::Screen;
using skytest::MenuFixture;

// One finger id serves every drag in these tests.
constexpr std::int64_t kFinger = 7;

// The car-selection screen, arrived; `beforeLoad` sets the store first.
struct CarScreen {
    // `beforeLoad` goes into the fixture's constructor, so keys written there are in the store
    // before the menu scene reads them. The two lookups follow the walk to the car screen.
    explicit CarScreen(const std::function<void()>& beforeLoad = {}) : fx(beforeLoad) {
        fx.walkTo(Screen::CarSelection);
        carousel = fx.app().scene().findObjectOfType<swipejhaz>();
        showroom = fx.app().scene().findObjectOfType<game::CarSelectionController>();
    }
    // The sign of x gives the direction: {-300, 0} runs from x 640 to 340, a swipe to the left,
    // which brings the next car.
    void swipe(platform::Vec2 by) {
        const platform::Vec2 from{640, 300};
        skytest::dragFinger(fx.app(), kFinger, from, from + by);
    }
    // The extra 0.02 s carries the clock past the end of the slide. A swipe made while a slide
    // still runs is dropped, so tests wait here between steps.
    void slideEnds() { fx.app().stepSeconds(swipejhaz::kSlideTime + 0.02, MenuFixture::kFrame); }
    // Reads the object's own active flag, not its parents', with `path` taken from the car
    // screen's root.
    bool shown(const char* path) { return fx.object(std::string("Canvas/CarSelection/") + path).activeSelf(); }
    float stripX() { return fx.object("Canvas/CarSelection/Plate/Names/Strip").transform().localPosition().x; }
    // Gives the index of the one active model, or -1 when none or several are active. Expecting 3
    // therefore also proves the other models hidden: with 1 and 3 both active, count is 2 and the
    // result -1.
    int modelShown() {
        int shownAt = -1, count = 0;
        for (size_t i = 0; i < showroom->cars.size(); ++i)
            if (showroom->cars[i]->activeSelf()) shownAt = int(i), ++count;
        return count == 1 ? shownAt : -1;
    }

    // Owns the scene that both pointers below point into, so neither may be kept beyond this
    // object's life.
    MenuFixture fx;
    swipejhaz* carousel = nullptr;
    game::CarSelectionController* showroom = nullptr;
};

TEST(Carousel, SwipesStepOneCarASlideAndTheArrowsMarkWhatLiesEachWay) {
    CarScreen cs;
    ASSERT_NE(cs.carousel, nullptr);
    // The strip's resting place is the scene's own affair, so it is noted before any swipe and
    // later positions are measured from it.
    const float home = cs.stripX();

    // A swipe to the right at the first car changes nothing but the arrows.
    cs.swipe({300, 0});
    EXPECT_EQ(cs.carousel->currentIndex, 0);
    EXPECT_TRUE(cs.shown("Plate/Next"));
    EXPECT_FALSE(cs.shown("Plate/Previous"));

    // Two swipes to the left within one slide move once.
    cs.swipe({-300, 0});
    cs.swipe({-300, 0});
    EXPECT_EQ(cs.carousel->currentIndex, 1);
    // The index is also kept in a static, which outlives the component; the two must agree after a
    // step.
    EXPECT_EQ(swipejhaz::aircraftIndex, 1);
    // Without this wait the next swipes could be ignored because of the running slide, and the
    // check on their direction would prove nothing.
    cs.slideEnds();

    // Up, down and diagonal swipes do nothing.
    for (platform::Vec2 by : {platform::Vec2{0, -300}, platform::Vec2{0, 300}, platform::Vec2{-300, -300}}) cs.swipe(by);
    EXPECT_EQ(cs.carousel->currentIndex, 1);

    // From car 1 the swipes reach 2, then 3, and the last one is refused. The strip must then
    // stand three slides from home, not four.
    for (int i = 0; i < 3; ++i) {  // the third finds the last car
        cs.swipe({-300, 0});
        cs.slideEnds();
    }
    EXPECT_EQ(cs.carousel->currentIndex, 3);
    EXPECT_FLOAT_EQ(cs.stripX(), home - 3 * swipejhaz::kSlide);
    EXPECT_FALSE(cs.shown("Plate/Next"));
    EXPECT_TRUE(cs.shown("Plate/Previous"));
    // The showroom follows: the car on the turntable is the car that will be driven.
    EXPECT_EQ(cs.modelShown(), 3);

    // Off the car screen the carousel hears no swipes.
    cs.fx.menu().BackToMM();
    cs.fx.settle();
    // A swipe to the right would step from 3 back to 2 if it were heard. One to the left would
    // prove nothing, as the last car refuses it anyway.
    cs.swipe({300, 0});
    EXPECT_EQ(cs.carousel->currentIndex, 3);
}

TEST(Carousel, ArrowKeysStepLikeSwipes) {
    CarScreen cs;
    // The Right key brings the next car, as a swipe to the left does.
    skytest::pressKey(cs.fx.app(), platform::Key::Right);
    EXPECT_EQ(cs.carousel->currentIndex, 1);
    cs.slideEnds();
    skytest::pressKey(cs.fx.app(), platform::Key::Left);
    EXPECT_EQ(cs.carousel->currentIndex, 0);
}

TEST(Carousel, BarsGlideFromTheLastCarsValuesAndAZeroTimeFillsAtOnce) {
    CarScreen cs;
    swipejhaz& c = *cs.carousel;
    const auto engineFill = [&] { return c.Engine_Bar->fillAmount(); };
    c.MoveLeft();
    cs.fx.app().step(1, 0.02);
    EXPECT_NEAR(engineFill(), c.Engine[0], 0.05);
    // With the 0.02 s step before it, this makes exactly half of timeToLerp, so the bar should
    // stand midway between the two cars' values.
    cs.fx.app().stepSeconds(c.timeToLerp / 2 - 0.02, 0.02);
    EXPECT_NEAR(engineFill(), (c.Engine[0] + c.Engine[1]) / 2, 0.05);
    // Runs well past the end, to one and a half times timeToLerp: the bar must stop exactly on the
    // new value and the glide must switch itself off.
    cs.fx.app().stepSeconds(c.timeToLerp, 0.02);
    EXPECT_FLOAT_EQ(engineFill(), c.Engine[1]);
    EXPECT_FALSE(c.toLerp);

    // A new pick starts from the car left, not from wherever the bar stands.
    c.Show_Statistics(3, 2);
    // The arguments are the new car, then the car left. The bar stood at Engine[1], yet after one
    // frame it must be near Engine[2].
    cs.fx.app().step(1, 0.02);
    EXPECT_NEAR(engineFill(), c.Engine[2], 0.05);

    // Set while the glide to car 3 is still under way; the next pick must then land on its final
    // value within a single frame.
    c.timeToLerp = 0;
    c.Show_Statistics(0, 3);
    cs.fx.app().step(1, 0.02);
    EXPECT_FLOAT_EQ(engineFill(), c.Engine[0]);
    EXPECT_FALSE(c.toLerp);
}

TEST(Carousel, ALockedCarShowsItsPriceAndBuyButtonCarZeroNever) {
    // Only car 2 is marked as owned. Car 0 has no key set here and still counts as unlocked, which
    // leaves 1 and 3 locked.
    CarScreen cs([] { platform::store().setInt(progress::carKey(2), 1); });
    for (int car = 0; car < 4; ++car) {
        SCOPED_TRACE(car);
        cs.showroom->OnCarImageClick(car);
        const bool locked = car == 1 || car == 3;
        // Checks all four badges for each car, so a badge left over from the car before is caught
        // as well as a missing one.
        for (int badge = 0; badge < 4; ++badge)
            EXPECT_EQ(cs.shown(("Actions/Price" + std::to_string(badge)).c_str()), locked && badge == car) << badge;
        EXPECT_EQ(cs.shown("Actions/Buy"), locked);
        EXPECT_EQ(cs.shown("Actions/Select"), !locked);
    }
}

TEST(Carousel, BuyingTakesThePriceOnlyWhenItParsesAndTheCoinsReach) {
    struct Case {
        const char* name;
        int coins;
        const char* price;
        bool sold;
        bool warned;  // the not-enough-coins notice
    };
    // The notice belongs only to a valid price that the coins don't reach. Text that is no valid
    // price is refused silently, and so is 99999999999, although it too exceeds the balance, since
    // it doesn't fit a 32-bit int.
    const Case cases[] = {
        {"exactly the price", 1000, "1000", true, false},
        {"one coin short", 999, "1000", false, true},
        {"a price with a tail", 5000, "1000x", false, false},
        {"no price", 5000, "", false, false},
        {"a negative price", 5000, "-5", false, false},
        {"a price beyond any balance", 5000, "99999999999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarScreen cs([&] { platform::store().setInt(progress::kGetCoins, c.coins); });
        swipejhaz& carousel = *cs.carousel;
        // Replaced before the step to car 1, so that car's price is already the case's text when
        // it comes into view.
        carousel.TotalCoins[1] = c.price;
        carousel.MoveLeft();
        cs.slideEnds();

        carousel.BuyCars();
        const platform::SettingsStore& store = platform::store();
        EXPECT_EQ(store.getInt(progress::carKey(1), 0), c.sold ? 1 : 0);
        // A sale takes exactly the price: 1000 coins less 1000 leaves 0. Every refusal leaves the
        // balance untouched.
        EXPECT_EQ(store.getInt(progress::kGetCoins), c.sold ? c.coins - 1000 : c.coins);
        // The label must match the stored balance after a refusal too.
        EXPECT_EQ(cs.fx.menu().coinstext->text, std::to_string(store.getInt(progress::kGetCoins)));
        EXPECT_EQ(cs.shown("NewCar"), c.sold);
        EXPECT_EQ(cs.shown("NotEnoughCoins"), c.warned);
        EXPECT_EQ(cs.shown("Actions/Buy"), !c.sold);
        EXPECT_EQ(cs.shown("Actions/Select"), c.sold);
        EXPECT_EQ(cs.shown("Actions/Price1"), !c.sold);

        // The notices go after a second.
        cs.fx.app().stepSeconds(swipejhaz::kNoticeTime + 0.02, MenuFixture::kFrame);
        EXPECT_FALSE(cs.shown("NewCar"));
        EXPECT_FALSE(cs.shown("NotEnoughCoins"));
    }
}

TEST(Carousel, CarZeroAndABoughtCarCostNothing) {
    CarScreen cs([] {
        platform::store().setInt(progress::kGetCoins, 3000);
        platform::store().setInt(progress::carKey(1), 1);
    });
    cs.carousel->BuyCars();  // car 0
    cs.carousel->MoveLeft();
    cs.slideEnds();
    cs.carousel->BuyCars();  // car 1, bought before
    // One check covers both calls, as a charge for either car would lower the balance.
    EXPECT_EQ(platform::store().getInt(progress::kGetCoins), 3000);
}

TEST(Carousel, ConfirmHandsTheShownCarOnButALockedCarCannotStart) {
    CarScreen cs([] { platform::store().setInt(progress::carKey(2), 1); });
    // This is a static that keeps its value from one test to the next, so it is set to a known car
    // before the refusal is checked.
    game::GameManagerScript::CurrentCar_active = 0;
    // The event list may already hold entries, so the test counts from here rather than from zero.
    const size_t events = platform::analytics().events().size();

    cs.showroom->OnCarImageClick(1);  // locked
    cs.carousel->StartLevel();
    EXPECT_FALSE(cs.fx.menu().transitionRunning());
    EXPECT_EQ(game::GameManagerScript::CurrentCar_active, 0);
    EXPECT_EQ(platform::analytics().events().size(), events);

    // Picked on the showroom's cards, not by a swipe: still the car handed on.
    cs.showroom->OnCarImageClick(2);
    cs.carousel->StartLevel();
    EXPECT_EQ(game::GameManagerScript::CurrentCar_active, 2);
    // Must stop the test on failure, since back() on an empty list is undefined.
    ASSERT_EQ(platform::analytics().events().size(), events + 1);
    const platform::AnalyticsEvent& e = platform::analytics().events().back();
    EXPECT_EQ(e.name + " " + e.parameter + " " + e.value, "LevelDesignEvents ButtonClick CarSelect");
    cs.fx.settle();
    EXPECT_EQ(cs.fx.menu().screen(), Screen::ModeSelection);
}

TEST(Showroom, APickShowsOneModelOutlinesItsCardAndPuffsDustAMomentLater) {
    CarScreen cs;
    game::CarSelectionController& room = *cs.showroom;
    const auto outlined = [&](int card) {
        return room.carImages[size_t(card)]->transform().find("Outline")->gameObject().activeSelf();
    };
    EXPECT_EQ(cs.modelShown(), 0);
    EXPECT_TRUE(outlined(0));

    cs.fx.app().stepSeconds(1, MenuFixture::kFrame);
    // Stopped by hand so that the dust seen playing below can only come from the pick that
    // follows.
    room.dust->stop();
    room.OnCarImageClick(2);
    EXPECT_EQ(cs.modelShown(), 2);
    for (int card = 0; card < 4; ++card) EXPECT_EQ(outlined(card), card == 2) << card;
    EXPECT_EQ(cs.carousel->currentIndex, 2);
    // The bars glide from the car left, 0, to the car picked, 2, so a click on a card feeds them
    // as a swipe does.
    EXPECT_EQ(cs.carousel->initialValue[0], cs.carousel->Engine[0]);
    EXPECT_EQ(cs.carousel->finalValue[0], cs.carousel->Engine[2]);
    // The two waits bracket the delay: 0.03 s before it nothing plays, and 0.02 s after it the
    // dust does.
    cs.fx.app().stepSeconds(game::CarSelectionController::kDustDelay - 0.03, MenuFixture::kFrame);
    EXPECT_FALSE(room.dust->isPlaying());
    cs.fx.app().stepSeconds(0.05, MenuFixture::kFrame);
    EXPECT_TRUE(room.dust->isPlaying());

    // The plain steps stop at the ends and leave the cards alone.
    room.OnCarImageClick(3);
    room.moveRight();
    EXPECT_EQ(cs.modelShown(), 3);
    room.moveLeft();
    EXPECT_EQ(cs.modelShown(), 2);
    // The carousel follows a plain step, so its index matches the model at 2, while the outline
    // stays on card 3, the last one clicked.
    EXPECT_EQ(cs.carousel->currentIndex, 2);
    EXPECT_TRUE(outlined(3));
    room.OnCarImageClick(0);
    room.moveLeft();
    EXPECT_EQ(cs.modelShown(), 0);

    // The headlights shine on the model shown only.
    room.OnCarImageClick(1);
    room.OpenLights();
    for (int car = 0; car < 4; ++car) {
        // `true` takes in inactive objects as well; three of the four models are hidden and their
        // flares must be checked too.
        const auto flares = room.cars[size_t(car)]->getComponentsInChildren<platform::LensFlare>(true);
        // The count also keeps the loop below from passing on an empty list.
        ASSERT_EQ(flares.size(), 2u) << car;
        for (const platform::LensFlare* flare : flares) EXPECT_EQ(flare->enabled(), car == 1) << car;
    }
}

TEST(Showroom, AHeldPageArrowKeepsThePageAndClicksOnceNotEveryFrame) {
    CarScreen cs;
    platform::AudioSource& click = *game::AudioManager::Instance->ClickButtonSound;
    platform::GameObject& arrow = cs.fx.object("Canvas/CarSelection/Cards/SecondPage");
    const platform::Vec2 at = skytest::screenCentre(arrow);

    // The press has no release until after the checks, so the arrow is held through all the frames
    // between.
    skytest::stepWith(cs.fx.app(), {platform::InputEvent::pointerMove(at), platform::InputEvent::pointerDown(at)});
    cs.fx.app().step(10, MenuFixture::kFrame);
    EXPECT_FLOAT_EQ(cs.showroom->CarsPanelParent->transform().localPosition().x,
                    game::CarSelectionController::kSecondPage);
    // Asked for every frame, the click started once and has played on since.
    EXPECT_TRUE(click.isPlaying());
    // A click restarted on every frame would stay near the start of its clip; only one left to run
    // gets this far.
    EXPECT_GT(click.time(), 0.04f);
    skytest::stepWith(cs.fx.app(), {platform::InputEvent::pointerUp(at)});

    // A new press clicks again.
    cs.fx.app().step(2, MenuFixture::kFrame);
    // Called directly rather than through the pointer; it brings back the first page, at x 0, and
    // starts the clip over.
    cs.showroom->LeftButton();
    EXPECT_LT(click.time(), 0.01f);
    EXPECT_FLOAT_EQ(cs.showroom->CarsPanelParent->transform().localPosition().x, 0);
}

}  // namespace
