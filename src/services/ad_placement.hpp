#pragma once
// The placements the game passes to the advertising service; the service's configuration maps
// each to its ad networks and units.
#include <string>

namespace game {

enum class AdPlacement { Default, MainMenu, SelectionScene, OnSuccess, OnFailure, OnPause, Gameplay, AppExit, onReward };

[[nodiscard]] const char* placementName(AdPlacement placement);

}  // namespace game
