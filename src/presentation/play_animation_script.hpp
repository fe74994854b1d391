#pragma once
// Cross-fades each layer of an animation state machine to a named state whenever its object is
// enabled: entry i of stateNames is the state for layer i, an empty entry the state "Null".
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
class Animator;
template <class T>
class Describe;
}  // namespace platform

namespace game {

class PlayAnimationScript : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;  // the object's own, when it has one
    std::vector<std::string> stateNames;

    static void describe(platform::Describe<PlayAnimationScript>& d);

    void onEnable() override;
    void PlayAnims();
    void PlayAnims(const std::vector<std::string>& stateAnims);
};

}  // namespace game
