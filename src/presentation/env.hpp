#pragma once
// The one persistent environment object: the first one met keeps itself (and what hangs below
// it) through scene loads; a later copy, met in the next scene, removes itself.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class Env : public platform::Component {
public:
    inline static platform::Ref<Env> instance;
    static void resetStatics() { instance = nullptr; }

    static void describe(platform::Describe<Env>& d);

    void start() override;
};

}  // namespace game
