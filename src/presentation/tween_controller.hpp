#pragma once
// A flag the scene data carries for its tweens; nothing reads it yet.
#include "platform/core/component.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class TweenController : public platform::Component {
public:
    bool isForward = false;

    static void describe(platform::Describe<TweenController>& d);
};

}  // namespace game
