#pragma once
// The car-selection carousel: the index of the car the player looks at, the swipes (and arrow
// keys, d-pad, stick) that step to the previous or next car, each car's three statistics as
// bars that glide from the last car's values, and the price badge, buy button and confirm
// button of the car shown. Cars other than car 0 are bought with coins once ("Cars<i>" = 1).
//
// Its strip `buttonPanel` slides 1000 units of local x a step, so the next car's plate comes
// into view; while a slide runs (0.5 s) the next step is refused. The showroom
// (CarSelectionController) picks cars too: it writes currentIndex and calls Show_Statistics.
//
// It sits on the car-selection screen, so it hears swipes only while that screen is shown.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/input/swipe_recognizer.hpp"

namespace platform {
template <class T>
class Describe;
class AudioSource;
class GameObject;
class Image;
}  // namespace platform

namespace game {

class MMController;

class swipejhaz : public platform::Component {
public:
    static constexpr float kSlide = 1000;       // local x of one step of the strip
    static constexpr float kSlideTime = 0.5f;   // seconds of one step
    static constexpr float kNoticeTime = 1.0f;  // seconds the notices stay up

    int currentIndex = 0;
    bool canMove = true;
    int Iterations = 4;  // number of cars
    platform::Ref<platform::GameObject> buttonPanel;
    // Leftbutton marks that a next car exists (a swipe to the left shows it), Rightbutton a previous one.
    platform::Ref<platform::GameObject> Leftbutton, Rightbutton;
    // Per car, as bar fills 0..1.
    std::vector<float> Engine, TopSpeed, Armour;
    platform::Ref<platform::Image> Engine_Bar, TopSpeed_Bar, Armour_Bar;
    float timeToLerp = 0.5f;
    bool toLerp = false;
    float timeStartedLerping = 0;
    std::vector<float> initialValue, finalValue;  // engine, top speed, armour of the car left and the car shown
    std::vector<std::string> TotalCoins;           // per car: its price in coins, a decimal integer
    std::vector<platform::Ref<platform::GameObject>> CoinsBuyImages;  // per car: its price badge
    platform::Ref<platform::GameObject> coins_Button, StartLevel_button, NewCarsUnlocked, warningPopup;
    platform::Ref<platform::AudioSource> ad;  // the swipe sound, from its own object
    platform::Ref<MMController> mainmenu;

    inline static int aircraftIndex = 0;

    static void describe(platform::Describe<swipejhaz>& d);
    static void resetStatics() { aircraftIndex = 0; }

    void MoveRight();  // the previous car
    void MoveLeft();   // the next car
    void Show_Statistics(int CurrentIndex, int PreviousIndex);
    void BuyCars();
    void StartLevel();
    void setCurrentIndex(int index) { currentIndex = index; }
    [[nodiscard]] int getCurrentIndex() const { return currentIndex; }

    // Car 0, or a car bought.
    [[nodiscard]] bool isUnlocked(int car) const;
    // The car's price, or nothing when its entry is missing or not a whole number of coins.
    [[nodiscard]] std::optional<int> price(int car) const;

    platform::Sequence ChangePos();
    platform::Sequence newcar();

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void slide(float dx);
    void showLockOf(int car);
    [[nodiscard]] MMController* menu();

    platform::SwipeRecognizer::SubscriptionId swipes_ = 0;
};

}  // namespace game
