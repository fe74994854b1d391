#pragma once
// The showroom: one 3D car model on the turntable at a time, the strip of car cards with the
// picked card outlined, and the little show of a pick (the change sound, the shadow's pulse, a
// puff of dust 0.28 s later). Every pick goes on to the carousel (swipejhaz), which owns the
// index, the bars and the buy and confirm buttons; a step of the carousel (a swipe, a key) brings
// its car onto the turntable in turn, so the car shown is always the car that will be driven.
//
// A card's outline is its child "Outline". A model's headlight flares are the LensFlares below
// it (the first two are switched); its turntable spin is its TweenRotation.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace game {

class MMController;
class swipejhaz;

class CarSelectionController : public platform::Component {
public:
    static constexpr float kDustDelay = 0.28f;    // seconds from a pick to the dust
    static constexpr float kSecondPage = -1420;   // local x of the card strip on its second page

    std::vector<platform::Ref<platform::GameObject>> cars;       // the models, one per car
    std::vector<platform::Ref<platform::GameObject>> carImages;  // the cards, one per car
    int currentIndex = 0;
    int previousIndex = 0;
    platform::Ref<game::swipejhaz> swipejhaz;
    platform::Ref<MMController> mainMenu;
    platform::Ref<platform::GameObject> truckShadow;  // with a TweenScale: the pulse
    platform::Ref<platform::ParticleSystem> dust;
    platform::Ref<platform::GameObject> CarsPanelParent;

    static void describe(platform::Describe<CarSelectionController>& d);

    void OnCarImageClick(int Index);
    platform::Sequence SetCar(int Index);
    void moveRight();
    void moveLeft();
    void RightButton();
    void LeftButton();
    void OpenLights();
    void StartRotation();

    void start() override;
    void update() override;

private:
    // Only `car`'s model shown; with `outline`, only its card outlined too.
    void showModel(int car, bool outline);
    void step(int by);
    void page(float x);
    void movePanel(float x);
    [[nodiscard]] bool isCar(int car) const { return car >= 0 && car < int(cars.size()); }
};

}  // namespace game
