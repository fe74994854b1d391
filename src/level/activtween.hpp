#pragma once
// A trigger volume that sets a level piece moving: the player's car entering it enables the
// piece's position tween.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class TweenPosition;
}  // namespace platform

namespace game {

class activtween : public platform::Component {
public:
    platform::Ref<platform::TweenPosition> tp;

    static void describe(platform::Describe<activtween>& d);

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
