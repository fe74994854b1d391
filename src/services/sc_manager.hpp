#pragma once
// The rate-us prompt: every fourth reported event (a level completed, counted across runs in
// "PlayedLevelsCount") asks the player to rate the game now or not now, until either answer
// has been given once. One instance serves the run and keeps its object across scene loads.
// Its waits are in real time: it may open over a frozen game.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Button;
class GameObject;
}  // namespace platform

namespace game {

class SC_Manager : public platform::Component {
public:
    static constexpr int kEventsPerPrompt = 4;

    inline static platform::Ref<SC_Manager> SC_Instance;
    inline static bool ShowRateUs = true;
    platform::Ref<platform::GameObject> RPU_Root;
    platform::Ref<platform::GameObject> RPU_Panel;  // with a PanelAnimation
    platform::Ref<platform::Button> RPU_RateButton, RPU_NotNowButton;
    int RPU_LevelsPlayed = 0;

    static void describe(platform::Describe<SC_Manager>& d);
    static void resetStatics() {
        SC_Instance = nullptr;
        ShowRateUs = true;
    }

    void RateUsPanelEvent();
    void RPU_NotNow();
    void RPU_RateUS();
    void Rate();

    void start() override;

    platform::Sequence RPU_NotNowWait();
    platform::Sequence RPU_RateUsWait();

private:
    // Both answers: the buttons go quiet and the panel closes.
    void answer(const char* sequence);
    platform::Sequence closeForGood(bool rate);
    void setButtons(bool interactable);
};

}  // namespace game
