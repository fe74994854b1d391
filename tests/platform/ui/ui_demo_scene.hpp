#pragma once
// A menu screen in the game's style, built in code: a top bar with the coin balance, the title,
// a big play button, a strip of level buttons in a scroll area, and a settings panel that slides
// in from the right and back out (the gear opens it, the cross closes it).
#include "platform/core/scene.hpp"

namespace uidemo {

// Object paths the tests press.
inline constexpr const char* kSettingsButton = "Canvas/TopBar/Settings";
inline constexpr const char* kSettingsPanel = "Canvas/SettingsPanel";
inline constexpr const char* kCloseButton = "Canvas/SettingsPanel/Sheet/Card/Close";
inline constexpr const char* kPlayButton = "Canvas/Play";

void build(platform::Scene& scene);

}  // namespace uidemo
