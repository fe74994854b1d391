#pragma once
// A bomb with a fuse: `TimeToInstantiateParticle` seconds of game time after it first runs, the
// bomb (`Target`) disappears and its blast (`ExpParticle`) appears. A bomb placed switched off
// is lit by whatever switches it on (an effect zone's PArtscript, say).
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
class GameObject;
}  // namespace platform

namespace game {

class bombexplosionscript : public platform::Component {
public:
    platform::Ref<platform::GameObject> Target;
    platform::Ref<platform::GameObject> ExpParticle;
    float TimeToInstantiateParticle = 2;

    static void describe(platform::Describe<bombexplosionscript>& d);

    platform::Sequence Explode();

    void start() override;
};

}  // namespace game
