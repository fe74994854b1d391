#pragma once
// The ad facade as its callers see it. Every caller tests Instance for absence first and skips
// its ad step when there is no facade; until the facade is built nothing sets Instance, so every
// ad step of the game is skipped. The operations write the call to the debug log.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "services/ad_placement.hpp"

namespace game {

class AdsManager : public platform::Component {
public:
    inline static platform::Ref<AdsManager> Instance;

    void SHOW_INTERTITIAL(AdPlacement placeHolder);
    void SHOW_BANNER(AdPlacement placeHolder);
    void HIDE_BANNER();

    // Steps 2 and 3 of the guarded call: the facade to call, or null when the network is
    // unreachable ("noInternet" goes to the debug log) or there is no facade.
    [[nodiscard]] static AdsManager* reachable();

    static void resetStatics() { Instance = nullptr; }
};

}  // namespace game
