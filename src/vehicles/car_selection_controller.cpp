/*
 * Keeps the shown model, the card outline and the carousel's index in step. A pick can arrive as a
 * card click (SetCar), as a step by one (step) or as a change of the carousel's own currentIndex,
 * which update() notices by comparing it with the index held here. The first two write both
 * indices, so update() finds them equal and does not handle the same pick twice. Car numbers pass
 * isCar() before they index the cars.
 */
#include "vehicles/car_selection_controller.hpp"

#include "audio/audio_manager.hpp"
#include "frontend/mm_controller.hpp"
#include "platform/anim/tween_rotation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/particle_system.hpp"
#include "vehicles/swipejhaz.hpp"

namespace game {

namespace {

void setOutline(const platform::Ref<platform::GameObject>& card, bool on) {
    // A null card, or one without an "Outline" child, is passed over.
    if (!card) return;
    if (platform::Transform* outline = card->transform().find("Outline")) outline->gameObject().setActive(on);
}

}  // namespace

void CarSelectionController::describe(platform::Describe<CarSelectionController>& d) {
    using C = CarSelectionController;
    d.field("cars", &C::cars)
        .field("carImages", &C::carImages)
        .field("swipejhaz", &C::swipejhaz)
        .field("mainMenu", &C::mainMenu)
        .field("truckShadow", &C::truckShadow)
        .field("dust", &C::dust)
        .field("CarsPanelParent", &C::CarsPanelParent)
        .method("OnCarImageClick", &C::OnCarImageClick)
        .method("moveRight", &C::moveRight)
        .method("moveLeft", &C::moveLeft)
        .method("RightButton", &C::RightButton)
        .method("LeftButton", &C::LeftButton)
        .method("OpenLights", &C::OpenLights)
        .method("StartRotation", &C::StartRotation);
}

SKYRAMP_COMPONENT(CarSelectionController)

void CarSelectionController::start() {
    // Both indices are zero before the first pick, so the carousel gets 0 as the current and as
    // the previous car.
    previousIndex = currentIndex = 0;
    if (!swipejhaz) swipejhaz.reset(platform::findObjectOfType<game::swipejhaz>(true));
    if (!mainMenu) mainMenu.reset(platform::findObjectOfType<MMController>(true));
    if (mainMenu) mainMenu->UpdateCoins();
    startSequence(SetCar(0));
}

void CarSelectionController::update() {
    // The carousel stepped by itself (a swipe, a key, its arrows): its car comes onto the turntable.
    if (!swipejhaz || swipejhaz->currentIndex == currentIndex || !isCar(swipejhaz->currentIndex)) return;
    // Taken over first: the next frame then finds the indices equal and returns at once.
    currentIndex = swipejhaz->currentIndex;
    showModel(currentIndex, true);
    // Its card comes into view: the strip turns to the page that holds it.
    if (currentIndex < int(carImages.size()) && carImages[size_t(currentIndex)] && CarsPanelParent) {
        const float cardX = carImages[size_t(currentIndex)]->transform().localPosition().x;
        // Half a page decides, here 710: a card at x = 900 turns the strip to -1420, one at x =
        // 300 turns it back to 0.
        movePanel(cardX >= -kSecondPage / 2 ? kSecondPage : 0);
    }
}

// ---- picks -----------------------------------------------------------------------------------------

void CarSelectionController::OnCarImageClick(int Index) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayCarChangeSound();
    if (auto* pulse = truckShadow ? truckShadow->getComponent<platform::TweenScale>() : nullptr) {
        // Rewound before it plays, so a new click starts the pulse from its beginning even if the
        // last one has not finished.
        pulse->resetToBeginning();
        pulse->playForward();
    }
    startSequence(SetCar(Index));
}

platform::Sequence CarSelectionController::SetCar(int Index) {
    if (!isCar(Index)) {
        platform::logWarning("showroom: there is no car " + std::to_string(Index));
        co_return;
    }
    // Saved before currentIndex changes, because Show_Statistics needs both: a pick of car 4 while
    // car 2 is shown passes (4, 2).
    previousIndex = currentIndex;
    showModel(Index, true);
    currentIndex = Index;
    if (swipejhaz) {
        swipejhaz->currentIndex = Index;
        swipejhaz->Show_Statistics(currentIndex, previousIndex);
    }
    co_await platform::wait(kDustDelay);
    // Checked after the wait, as the particle system is used only then.
    if (dust) dust->play();
}

void CarSelectionController::showModel(int car, bool outline) {
    // Goes over the whole list rather than just the old and new car, so the result does not depend
    // on which model was shown before.
    for (size_t i = 0; i < cars.size(); ++i) show(cars[i], int(i) == car);
    if (!outline) return;
    for (size_t i = 0; i < carImages.size(); ++i) setOutline(carImages[i], int(i) == car);
}

void CarSelectionController::moveRight() { step(+1); }
void CarSelectionController::moveLeft() { step(-1); }

void CarSelectionController::step(int by) {
    const int next = currentIndex + by;
    // There is no wrap-around: with five cars, a step right from index 4 asks for 5 and does
    // nothing.
    if (!isCar(next)) return;
    show(cars[size_t(currentIndex)], false);
    currentIndex = next;
    show(cars[size_t(currentIndex)], true);
    if (swipejhaz) {
        swipejhaz->currentIndex = currentIndex;
        // The car just left is worked out from the step, since previousIndex is not updated here:
        // from 2 with by = +1 this passes (3, 2).
        swipejhaz->Show_Statistics(currentIndex, currentIndex - by);
    }
}

// ---- the card strip --------------------------------------------------------------------------------

void CarSelectionController::RightButton() { page(kSecondPage); }
void CarSelectionController::LeftButton() { page(0); }

void CarSelectionController::page(float x) {
    // Asked every frame while an arrow is held; the audio manager sounds it once a hold.
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayClickButtonSound();
    movePanel(x);
}

void CarSelectionController::movePanel(float x) {
    if (!CarsPanelParent) return;
    platform::Transform& strip = CarsPanelParent->transform();
    const platform::Vec3 at = strip.localPosition();
    // Only x changes, and it is set outright, so repeated calls with the same page leave the strip
    // where it is.
    strip.setLocalPosition({x, at.y, at.z});
}

// ---- the models' lights and spin -------------------------------------------------------------------

void CarSelectionController::OpenLights() {
    // Gives at most two flares of a car and an empty list for a null one. Of five flares the last
    // three are left as they are.
    const auto headlights = [](const platform::Ref<platform::GameObject>& car) {
        std::vector<platform::LensFlare*> flares;
        if (car) flares = car->getComponentsInChildren<platform::LensFlare>(true);
        if (flares.size() > 2) flares.resize(2);
        return flares;
    };
    // The flares of all cars go off first, then those of the current car come on, so a change of
    // car leaves no lights on behind it.
    for (const auto& car : cars)
        for (platform::LensFlare* flare : headlights(car)) flare->setEnabled(false);
    if (isCar(currentIndex))
        for (platform::LensFlare* flare : headlights(cars[size_t(currentIndex)])) flare->setEnabled(true);
}

void CarSelectionController::StartRotation() {
    // Halts the turntable spin of each model and rewinds it to its beginning; cars without a
    // TweenRotation are skipped.
    for (const auto& car : cars)
        if (auto* spin = car ? car->getComponent<platform::TweenRotation>() : nullptr) {
            spin->setEnabled(false);
            spin->resetToBeginning();
        }
}

}  // namespace game
