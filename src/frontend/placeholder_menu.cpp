/*
 * Fills the labels once, on start, from the settings store, so they show the values stored at that
 * moment, and loads scene 1 when Play runs. An unset label is skipped.
 */
#include "frontend/placeholder_menu.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/stored_keys.hpp"

namespace game {

void PlaceholderMenu::describe(platform::Describe<PlaceholderMenu>& d) {
    d.field("levelText", &PlaceholderMenu::levelText)
        .field("coinsText", &PlaceholderMenu::coinsText)
        .method("Play", &PlaceholderMenu::Play);
}

SKYRAMP_COMPONENT(PlaceholderMenu)

void PlaceholderMenu::start() {
    const platform::SettingsStore& store = platform::store();
    // Without a stored level the label falls back to kCurrentLevelDefault.
    if (levelText) levelText->text = "Level " + std::to_string(store.getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault));
    if (coinsText) coinsText->text = std::to_string(store.getInt(progress::kGetCoins));
}

void PlaceholderMenu::Play() { platform::sceneManager().loadScene(1); }

}  // namespace game
