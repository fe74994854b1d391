/*
 * Counts the revive offer down and then swaps it for the fail panel. Enabling the object writes
 * the number at once and starts Timer, which lowers time once a second, and at the end closes the
 * offer, asks for the ads and opens the fail panel, in that order.
 */
#include "level/revive_timer.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"

namespace game {

void ReviveTimer::describe(platform::Describe<ReviveTimer>& d) {
    d.field("time", &ReviveTimer::time)
        .field("timeText", &ReviveTimer::timeText)
        .field("reviveButton", &ReviveTimer::reviveButton)
        .field("revivePanel", &ReviveTimer::revivePanel)
        .field("failPanel", &ReviveTimer::failPanel)
        .sequence("Timer", &ReviveTimer::Timer);
}

SKYRAMP_COMPONENT(ReviveTimer)

void ReviveTimer::onEnable() {
    timeText = gameObject().getComponent<platform::Text>();
    showTime();
    startSequence(Timer());
}

void ReviveTimer::showTime() {
    if (timeText) timeText->text = std::to_string(std::max(time, 0));
}

platform::Sequence ReviveTimer::Timer() {
    // With time = 5 the label goes to 4, 3, 2, 1 and 0 over five waits, and the wait after the
    // loop gives the 0 its own second, six in all. The count is not reset, so enabling the object
    // again goes on from the number reached.
    while (time > 0) {
        co_await platform::waitRealtime(1.0f);
        --time;
        showTime();
    }
    co_await platform::waitRealtime(1.0f);
    if (reviveButton) reviveButton->interactable = false;
    co_await platform::waitRealtime(0.1f);
    if (revivePanel) revivePanel->setActive(false);
    if (timeText) timeText->text.clear();  // the number goes with the offer; the fail panel comes over its place
    if (AdsManager* ads = AdsManager::Instance.get()) {
        ads->SHOW_INTERTITIAL(AdPlacement::OnFailure);
        ads->SHOW_BANNER(AdPlacement::OnFailure);
    }
    co_await platform::waitRealtime(0.1f);
    if (failPanel) failPanel->setActive(true);
    if (revivePanel) revivePanel->setActive(false);
}

}  // namespace game
