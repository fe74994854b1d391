#include "services/ads_manager.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/statics.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/services/network.hpp"

namespace game {

SKYRAMP_STATICS(AdsManager)

const char* placementName(AdPlacement placement) {
    static constexpr const char* kNames[] = {"Default",  "MainMenu", "SelectionScene", "OnSuccess", "OnFailure",
                                             "OnPause",  "Gameplay", "AppExit",        "onReward"};
    return kNames[int(placement)];
}

void AdsManager::describe(platform::Describe<AdsManager>&) {}

SKYRAMP_COMPONENT(AdsManager)

void AdsManager::awake() {
    if (Instance && Instance.get() != this) {
        platform::destroy(gameObject());
        return;
    }
    Instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

void AdsManager::SHOW_INTERTITIAL(AdPlacement placeHolder) {
    platform::debugLog(std::string("ads: SHOW_INTERTITIAL ") + placementName(placeHolder));
}

void AdsManager::SHOW_BANNER(AdPlacement placeHolder) {
    platform::debugLog(std::string("ads: SHOW_BANNER ") + placementName(placeHolder));
}

void AdsManager::HIDE_BANNER() { platform::debugLog("ads: HIDE_BANNER"); }

AdsManager* AdsManager::reachable() {
    if (!platform::networkReachable()) {
        platform::debugLog("noInternet");
        return nullptr;
    }
    return Instance.get();
}

}  // namespace game
