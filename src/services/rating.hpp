#pragma once
// The star-rating panel: the stars chosen light up; four or more lead to a thank-you panel with
// the way to the store page, three or fewer to a short word of thanks for the feedback, after
// which the panel closes. Its waits are in game time.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class Rating : public platform::Component {
public:
    platform::Ref<platform::GameObject> enjoyingPanel;
    std::vector<platform::Ref<platform::GameObject>> star_Img;  // from the first star
    platform::Ref<platform::GameObject> thankuPanel;
    platform::Ref<platform::GameObject> feedpanel;

    static void describe(platform::Describe<Rating>& d);

    void Star_Rate_Work(int value);
    void RatingSTar();
    void notNowRating();

    platform::Sequence waitthannku();
    platform::Sequence waitfeedpanel();
};

}  // namespace game
