#pragma once
// The daily-reward window, the game's part of it: the coin balance, the week's rewards with the
// one due picked out, the claim button and the status line ("You can claim your reward!" or the
// time to wait), and the reward panel that says what a claim gave. It opens itself half a second
// after the calendar reports ready, only when a reward is due. The calendar's state is kept in
// the settings store ("DailyRewardDay", "DailyRewardIndex").
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

class DailyRewardWindow : public platform::Component {
public:
    platform::Ref<platform::GameObject> window;       // shown while a reward is due
    platform::Ref<platform::Text> coinText, statusText, rewardText;
    platform::Ref<platform::GameObject> rewardPanel;  // what the claim gave
    platform::Ref<platform::Image> rewardPicture;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::GameObject> closeButton;  // hidden when the window starts
    std::vector<platform::Ref<platform::Text>> dayTexts;  // one a reward, in order

    static void describe(platform::Describe<DailyRewardWindow>& d);

    // Controls.
    void Claim();
    void CloseReward();
    void Close();
    void CloseWindow();

    // "Come back in 05:12:09 for your next reward"
    [[nodiscard]] static std::string statusLine(long long secondsToNext);

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    void onInitialised(bool error);
    void onClaimed(int day);
    void refresh();
    platform::Sequence showWhenDue();

    int initialisedId_ = 0, claimedId_ = 0;
    long long shownSeconds_ = -1;  // the status line's last figure: refreshed once a second
};

}  // namespace game
