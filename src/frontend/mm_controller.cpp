#include "frontend/mm_controller.hpp"

#include "platform/core/statics.hpp"

namespace game {

SKYRAMP_STATICS(MMController)

void MMController::resetStatics() {
    MMC = nullptr;
    DirectLS = false;
    DirectLs_new = false;
    isSecondLoad = false;
    currentLevel = 0;
}

}  // namespace game
