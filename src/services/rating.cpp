/*
 * Lights the chosen stars and walks the rating panels through timed sequences. Star_Rate_Work()
 * picks the sequence by the star count, the sequences show and hide the panels, and RatingSTar()
 * goes on to the rate action, closes all three and stores that the player rated.
 */
#include "services/rating.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"
#include "services/menu_rate.hpp"

namespace game {

void Rating::describe(platform::Describe<Rating>& d) {
    d.field("enjoyingPanel", &Rating::enjoyingPanel)
        .field("star_Img", &Rating::star_Img)
        .field("thankuPanel", &Rating::thankuPanel)
        .field("feedpanel", &Rating::feedpanel)
        .method("Star_Rate_Work", &Rating::Star_Rate_Work)
        .method("RatingSTar", &Rating::RatingSTar)
        .method("notNowRating", &Rating::notNowRating)
        .sequence("waitthannku", &Rating::waitthannku)
        .sequence("waitfeedpanel", &Rating::waitfeedpanel);
}

SKYRAMP_COMPONENT(Rating)

void Rating::Star_Rate_Work(int value) {
    // Index i is zero-based: a value of 4 shows entries 0 to 3 and hides the fifth.
    for (std::size_t i = 0; i < star_Img.size(); ++i) show(star_Img[i], int(i) < value);
    startSequence(value > 3 ? waitthannku() : waitfeedpanel());
}

platform::Sequence Rating::waitthannku() {
    co_await platform::wait(1);
    show(thankuPanel, true);
    show(enjoyingPanel, false);
}

platform::Sequence Rating::waitfeedpanel() {
    co_await platform::wait(1);
    show(feedpanel, true);
    // The feedback panel stays up for one second of game time before it closes together with the
    // enjoying panel.
    co_await platform::wait(1);
    show(feedpanel, false);
    show(enjoyingPanel, false);
}

void Rating::RatingSTar() {
    rateThroughMenu();
    notNowRating();
    platform::store().setInt(progress::kRate, 1);
}

void Rating::notNowRating() {
    show(enjoyingPanel, false);
    show(thankuPanel, false);
    show(feedpanel, false);
}

}  // namespace game
