#pragma once
// A trigger volume that fires the designer's events every time the player's car enters it
// (coin gifts, clock changes and the like).
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class Give : public platform::Component {
public:
    platform::Event OnTrg;

    static void describe(platform::Describe<Give>& d);

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
