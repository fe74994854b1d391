#pragma once
// Holds the health label of the in-game display: the text on its own object, taken on the
// first frame.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Text;
}  // namespace platform

namespace game {

class HPScript : public platform::Component {
public:
    platform::Ref<platform::Text> HP;

    static void describe(platform::Describe<HPScript>& d);

    void start() override;
};

}  // namespace game
