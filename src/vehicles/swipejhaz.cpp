/*
 * Runs a car picker in which the screen follows one index. Swipes and menu keys end in MoveRight
 * or MoveLeft, which block further moves, change the index, start ChangePos to lift the block, and
 * call Show_Statistics to slide the strip, start the stat bars and set the buttons. fixedUpdate
 * then fills the bars over time. Coins and bought cars live in the settings store: BuyCars writes
 * them, isUnlocked reads them back, and StartLevel checks once more before passing the index on.
 */
#include "vehicles/swipejhaz.hpp"

#include "frontend/mm_controller.hpp"
#include "level/game_manager_script.hpp"
#include "platform/anim/tween_position.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/number_text.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "progress/stored_keys.hpp"

namespace game {

namespace {

// A per-car entry, or 0 where the designer's list is shorter than the cars.
float entry(const std::vector<float>& values, int car) {
    return car >= 0 && car < int(values.size()) ? values[size_t(car)] : 0.0f;
}

}  // namespace

void swipejhaz::describe(platform::Describe<swipejhaz>& d) {
    using S = swipejhaz;
    d.field("currentIndex", &S::currentIndex)
        .field("canMove", &S::canMove)
        .field("Iterations", &S::Iterations)
        .field("buttonPanel", &S::buttonPanel)
        .field("Leftbutton", &S::Leftbutton)
        .field("Rightbutton", &S::Rightbutton)
        .field("Engine", &S::Engine)
        .field("TopSpeed", &S::TopSpeed)
        .field("Armour", &S::Armour)
        .field("Engine_Bar", &S::Engine_Bar)
        .field("TopSpeed_Bar", &S::TopSpeed_Bar)
        .field("Armour_Bar", &S::Armour_Bar)
        .field("timeToLerp", &S::timeToLerp)
        .field("TotalCoins", &S::TotalCoins)
        .field("CoinsBuyImages", &S::CoinsBuyImages)
        .field("coins_Button", &S::coins_Button)
        .field("StartLevel_button", &S::StartLevel_button)
        .field("NewCarsUnlocked", &S::NewCarsUnlocked)
        .field("warningPopup", &S::warningPopup)
        .method("MoveRight", &S::MoveRight)
        .method("MoveLeft", &S::MoveLeft)
        .method("BuyCars", &S::BuyCars)
        .method("StartLevel", &S::StartLevel)
        .method("setCurrentIndex", &S::setCurrentIndex)
        .sequence("ChangePos", &S::ChangePos)
        .sequence("newcar", &S::newcar);
}

SKYRAMP_COMPONENT(swipejhaz)
SKYRAMP_STATICS(swipejhaz)

// ---- life ----------------------------------------------------------------------------------------

void swipejhaz::onEnable() {
    swipes_ = platform::swipeRecognizer().subscribe({.onSwipeEnd = [this](const platform::Swipe& s) {
        // A swipe that ends while the menu is changing screens is dropped, as update does for
        // keys.
        if (menu() && mainmenu->transitionRunning()) return;
        if (s.directionName() == "Right") MoveRight();
        else if (s.directionName() == "Left") MoveLeft();
    }});
    ad.reset(gameObject().getComponent<platform::AudioSource>());
}

// The subscribed callback holds a plain pointer to this object, so it has to be removed before the
// object can go away.
void swipejhaz::onDisable() {
    platform::swipeRecognizer().unsubscribe(swipes_);
    swipes_ = 0;
}

void swipejhaz::start() {
    // The picker opens on car 0, whatever index the scene data holds.
    aircraftIndex = 0;
    currentIndex = 0;
    mainmenu.reset(platform::findObjectOfType<MMController>());
    if (mainmenu) mainmenu->UpdateCoins();
}

void swipejhaz::update() {
    // Keys, the d-pad and the stick step through the cars as swipes do (left: the car before).
    if (mainmenu && mainmenu->transitionRunning()) return;
    const platform::Input& in = platform::input();
    // The move methods are named after the direction of the swipe, so the left key calls
    // MoveRight, which lowers the index.
    if (in.menuMoveDown(platform::MenuMove::Left)) MoveRight();
    if (in.menuMoveDown(platform::MenuMove::Right)) MoveLeft();
}

// Looks the controller up again for as long as it is empty, since a swipe can arrive before start
// has run. The result can still be null, so callers test it.
MMController* swipejhaz::menu() {
    if (!mainmenu) mainmenu.reset(platform::findObjectOfType<MMController>());
    return mainmenu.get();
}

// ---- moves -----------------------------------------------------------------------------------------

void swipejhaz::MoveRight() {
    if (canMove && currentIndex >= 1) {
        // Stays false until ChangePos ends, so only one step is taken per slide and quick repeated
        // input cannot skip cars.
        canMove = false;
        if (ad) ad->play();
        --currentIndex;
        aircraftIndex = currentIndex;
        startSequence(ChangePos());
        // Going from car 2 to car 1 this is (1, 2), and the bars run from the old car's values to
        // the new one's. The index has to be changed before the call, because the slide reads
        // currentIndex and not the argument.
        Show_Statistics(currentIndex, currentIndex + 1);
        return;
    }
    // Reached at car 0 or in the middle of a slide: nothing moves, and only the buttons and badges
    // are refreshed.
    showLockOf(currentIndex);
}

void swipejhaz::MoveLeft() {
    if (!canMove) return showLockOf(currentIndex);
    // The swipe sounds even at the last car, where nothing moves.
    if (ad && !ad->isPlaying()) ad->play();
    // With 5 Iterations the last index is 4, so the step is allowed from 0 to 3.
    if (currentIndex < Iterations - 1) {
        canMove = false;
        if (ad) ad->play();
        ++currentIndex;
        aircraftIndex = currentIndex;
        startSequence(ChangePos());
        Show_Statistics(currentIndex, currentIndex - 1);
        return;
    }
    showLockOf(currentIndex);
}

platform::Sequence swipejhaz::ChangePos() {
    // As long as the tween itself, so moves are allowed again just as the strip arrives.
    co_await platform::wait(kSlideTime);
    if (buttonPanel)
        if (auto* tween = buttonPanel->getComponent<platform::TweenPosition>()) {
            tween->sample(1);  // exactly on the plate, whatever the last frame's step was
            platform::scene().destroy(*tween);
        }
    // Outside the tests above, so a missing panel or tween cannot leave the picker blocked.
    canMove = true;
}

// The target is an absolute position, not an offset: car 3 is at -3 x kSlide however it was
// reached, so errors do not add up. A strip already there gets no tween.
void swipejhaz::slide(float toX) {
    if (!buttonPanel) return;
    const platform::Vec3 at = buttonPanel->transform().localPosition();
    if (at.x == toX) return;
    platform::TweenPosition& tween = platform::TweenPosition::begin(*buttonPanel, kSlideTime, {toX, at.y, at.z});
    tween.steeperCurves = false;
}

// ---- the car shown ---------------------------------------------------------------------------------

void swipejhaz::Show_Statistics(int CurrentIndex, int PreviousIndex) {
    // The fill starts from the previous car's listed values, not from where the bars stand, so a
    // fill cut short jumps to those values first.
    initialValue = {entry(Engine, PreviousIndex), entry(TopSpeed, PreviousIndex), entry(Armour, PreviousIndex)};
    finalValue = {entry(Engine, CurrentIndex), entry(TopSpeed, CurrentIndex), entry(Armour, CurrentIndex)};
    timeStartedLerping = platform::time().time;
    toLerp = true;
    // The strip and the arrows follow the car shown, however it was picked (a swipe, a key or
    // the showroom's cards): the plate in view always names the car that will be driven.
    slide(-kSlide * float(currentIndex));
    showLockOf(currentIndex);
}

void swipejhaz::showLockOf(int car) {
    show(Leftbutton, car < Iterations - 1);
    show(Rightbutton, car > 0);
    // At most one badge is up, that of the car shown, and only while it is locked. On a locked car
    // 2, badge 2 shows and the others are hidden.
    for (int i = 0; i < int(CoinsBuyImages.size()); ++i) show(CoinsBuyImages[size_t(i)], i == car && !isUnlocked(i));
    const bool locked = !isUnlocked(car);
    show(coins_Button, locked);
    show(StartLevel_button, !locked);
}

void swipejhaz::fixedUpdate() {
    if (!toLerp) return;
    // A fill time of 0 (or less) shows the new values at once.
    const float t = timeToLerp > 0 ? (platform::time().time - timeStartedLerping) / timeToLerp : 1.0f;
    // The unclamped t tells when the fill is over, while k keeps it from overshooting. With
    // timeToLerp 0.5, 0.2 s in, k is 0.4 and a bar going from 0.5 to 0.8 stands at 0.62.
    const float k = platform::clamp01(t);
    platform::Image* bars[] = {Engine_Bar.get(), TopSpeed_Bar.get(), Armour_Bar.get()};
    for (size_t i = 0; i < 3; ++i)
        if (bars[i]) bars[i]->setFillAmount(platform::lerp(initialValue[i], finalValue[i], k));
    // Cleared after the bars are written, so the last step, with k at 1, leaves them on their
    // final values.
    if (t >= 1) toLerp = false;
}

// Car 0 needs no entry in the store. Any other car counts as locked unless its entry is exactly 1,
// so a missing entry means locked.
bool swipejhaz::isUnlocked(int car) const {
    return car == 0 || platform::store().getInt(progress::carKey(car), 0) == 1;
}

// An empty result means not for sale, which differs from a valid price of 0.
std::optional<int> swipejhaz::price(int car) const {
    if (car < 0 || car >= int(TotalCoins.size())) return std::nullopt;
    const std::string& text = TotalCoins[size_t(car)];
    int value = 0;
    // A negative price is refused because subtracting it in BuyCars would add coins.
    if (!platform::parseNumber(text, value) || value < 0) return std::nullopt;
    return value;
}

// ---- buying and confirming -------------------------------------------------------------------------

void swipejhaz::BuyCars() {
    // Car 0 and a car already bought are the player's: nothing is charged for them.
    if (isUnlocked(currentIndex)) return;
    const std::optional<int> cost = price(currentIndex);
    if (!cost) {
        platform::logWarning("carousel: car " + std::to_string(currentIndex) + " has no price in whole coins: not for sale");
        return;
    }
    platform::SettingsStore& store = platform::store();
    const int coins = store.getInt(progress::kGetCoins, 0);
    // A balance equal to the price is enough: 500 coins buy a car at 500 and leave 0.
    if (coins < *cost) {
        show(warningPopup, true);
        startSequence(newcar());
        return;
    }
    store.setInt(progress::kGetCoins, coins - *cost);
    store.setInt(progress::carKey(currentIndex), 1);
    // Called after both values are stored, so the menu refreshes from the new balance.
    if (MMController* m = menu()) m->UpdateCoins();
    show(coins_Button, false);
    show(NewCarsUnlocked, true);
    startSequence(newcar());
    show(StartLevel_button, true);
    // The car now counts as unlocked, so showLockOf will keep its badge hidden from here on.
    for (const auto& badge : CoinsBuyImages) show(badge, false);
}

// One timer serves both outcomes of BuyCars: it hides the purchase notice and the warning alike,
// whichever was up.
platform::Sequence swipejhaz::newcar() {
    co_await platform::wait(kNoticeTime);
    show(NewCarsUnlocked, false);
    show(warningPopup, false);
}

void swipejhaz::StartLevel() {
    // The confirm button only shows for a car the player has, but a press that comes anyway
    // (a script, a stale frame) must not hand a locked car to the level.
    if (!isUnlocked(currentIndex)) {
        platform::debugLog("carousel: car " + std::to_string(currentIndex) + " is locked");
        return;
    }
    // A static member, so no run controller has to exist yet. It is set before the menu is told to
    // move on, so the choice is in place for whatever that starts.
    GameManagerScript::CurrentCar_active = currentIndex;
    if (MMController* m = menu()) m->TransportMissionActive();
    platform::analytics().logEvent("LevelDesignEvents", "ButtonClick", "CarSelect");
}

}  // namespace game
