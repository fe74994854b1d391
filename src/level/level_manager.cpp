#include "level/level_manager.hpp"

#include <string>

#include "level/game_manager_script.hpp"
#include "level/health_script.hpp"
#include "level/level.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "progress/level_number.hpp"
#include "progress/stored_keys.hpp"

namespace game {

void LevelManager::describe(platform::Describe<LevelManager>& d) {
    d.field("Levels", &LevelManager::Levels)
        .field("skyboxes", &LevelManager::skyboxes)
        .field("gm", &LevelManager::gm)
        .field("levelNo", &LevelManager::levelNo);
}

SKYRAMP_COMPONENT(LevelManager)

int LevelManager::storedLayout() {
    const auto place = progress::levelPlace(platform::store().getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault));
    return place ? place->layoutIndex : -1;
}

void LevelManager::start() {
    for (const auto& layout : Levels)
        if (layout) layout->setActive(false);

    platform::SettingsStore& store = platform::store();
    levelNo = store.getInt(progress::kCurrentLevel, progress::kCurrentLevelDefault);
    // Below 1 and past 90 there is no layout: a finished last level lands here as 91.
    const auto place = progress::levelPlace(levelNo);
    if (!place) return;

    if (!gm) gm = platform::findObjectOfType<GameManagerScript>();
    UIController* ui = platform::findObjectOfType<UIController>();
    const bool coins = place->mode == 2;
    const bool clocks = place->mode == 3;
    activateLayout(place->layoutIndex, coins, clocks);

    // Mode 1 leaves both bars as the scene has them.
    if (coins) {
        if (ui && ui->coinBar) ui->coinBar->setActive(true);
        if (ui && ui->coinText) ui->coinText->text = std::to_string(store.getInt(progress::kGetCoins));
        if (gm && gm->timerBar) gm->timerBar->setActive(false);  // so the countdown will not run
    } else if (clocks) {
        if (gm && gm->timerBar) gm->timerBar->setActive(true);
        if (ui && ui->coinBar) ui->coinBar->setActive(false);
    }
    setSky(place->mode);
    if (ui) ui->UpdateLevelNo(place->place);
}

void LevelManager::activateLayout(int index, bool coins, bool clocks) {
    platform::GameObject* layout = index < int(Levels.size()) ? Levels[index].get() : nullptr;
    if (!layout) {
        platform::logError("LevelManager: no layout in Levels[" + std::to_string(index) + "] for level " +
                           std::to_string(levelNo) + " (" + std::to_string(Levels.size()) + " entries)");
        return;
    }
    // The pickup groups are set before the layout wakes, so the pickups of the other modes never
    // come alive at all.
    if (const Level* level = layout->getComponent<Level>()) {
        if (level->CoinsParent) level->CoinsParent->setActive(coins);
        if (level->TimersParent) level->TimersParent->setActive(clocks);
        // Long before the intro ends and the countdown starts from it.
        if (level->clockTime > 0 && gm) gm->Level_clockTime = level->clockTime;
        if (gm) gm->Total_Enemies = level->Total_Enemies;
        warnOfMissingEnemies(*layout, level->Total_Enemies);
    } else {
        platform::logWarning("LevelManager: layout '" + layout->name() + "' has no Level, its pickups stay as they are");
    }
    layout->setActive(true);
}

// A count the layout's enemies can never reach leaves a level that cannot be won.
void LevelManager::warnOfMissingEnemies(const platform::GameObject& layout, int wanted) const {
    int enemies = 0;
    for (const HealthScript* health : layout.getComponentsInChildren<HealthScript>(true))
        enemies += health->gameObject().compareTag("Enemy");
    if (enemies < wanted)
        platform::logWarning("LevelManager: layout '" + layout.name() + "' counts " + std::to_string(wanted) +
                             " enemies but holds " + std::to_string(enemies) + "; level " + std::to_string(levelNo) +
                             " cannot be won by them");
}

void LevelManager::setSky(int mode) const {
    const size_t entry = size_t(mode - 1);
    // An empty entry keeps the sky the scene starts with.
    if (entry < skyboxes.size() && !skyboxes[entry].empty()) platform::renderSettings().skybox = skyboxes[entry];
}

}  // namespace game
