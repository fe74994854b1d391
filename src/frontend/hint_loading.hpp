#pragma once
// A hint on a loading screen: each time the screen shows, the next hint of the list (in order
// when `isLinear`, else a random other one) is written to its label.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class hintLoading : public platform::Component {
public:
    std::vector<std::string> hints;
    platform::Ref<platform::GameObject> hint_text;  // carries the Text
    int hintsIndex = 0;
    bool isLinear = false;

    static void describe(platform::Describe<hintLoading>& d);

    void onEnable() override;
};

}  // namespace game
