#pragma once
// The menu scene's controller. What the level scene needs of it now are the cross-scene flags
// it reads when the menu opens; the menu itself is built on this class later.
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace game {

class MMController : public platform::Component {
public:
    inline static platform::Ref<MMController> MMC;
    inline static bool DirectLS = false;      // open straight at the main menu (back from a level)
    inline static bool DirectLs_new = false;  // open straight at car selection
    inline static bool isSecondLoad = false;  // the full intro has played once this run
    inline static int currentLevel = 0;       // level picked last in level selection

    static void resetStatics();
};

}  // namespace game
