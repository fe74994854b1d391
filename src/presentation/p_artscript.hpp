#pragma once
// An effect zone's particles: when the zone's component is switched on (the car's HealthScript
// does it as the car drives into a volume tagged "ParticlesTag"), its sparks and then its flames
// come on.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class PArtscript : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> sparkpart;
    std::vector<platform::Ref<platform::GameObject>> fire_flame;

    static void describe(platform::Describe<PArtscript>& d);

    void onEnable() override;
};

}  // namespace game
