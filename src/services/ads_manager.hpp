#pragma once
// The ad facade. One live instance serves the whole run: the first one created keeps itself in
// Instance and survives scene loads; a copy met in a later scene removes its object. Every
// caller tests Instance for absence first and skips its ad step when there is no facade. The
// operations write the call to the debug log.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "services/ad_placement.hpp"

namespace platform {
template <class T>
class Describe;
}

namespace game {

class AdsManager : public platform::Component {
public:
    inline static platform::Ref<AdsManager> Instance;

    static void describe(platform::Describe<AdsManager>& d);

    void SHOW_INTERTITIAL(AdPlacement placeHolder);
    void SHOW_BANNER(AdPlacement placeHolder);
    void HIDE_BANNER();

    // Steps 2 and 3 of the guarded call: the facade to call, or null when the network is
    // unreachable ("noInternet" goes to the debug log) or there is no facade.
    [[nodiscard]] static AdsManager* reachable();

    static void resetStatics() { Instance = nullptr; }

    void awake() override;
};

}  // namespace game
