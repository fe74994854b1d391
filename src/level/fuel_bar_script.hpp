#pragma once
// Holds the health bar's fill image for the in-game display.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class Image;
}  // namespace platform

namespace game {

class FuelBarScript : public platform::Component {
public:
    platform::Ref<platform::Image> fuelBar;

    static void describe(platform::Describe<FuelBarScript>& d);
};

}  // namespace game
