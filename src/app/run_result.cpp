/*
 * Takes a snapshot of the running game and turns it into text. collectRunResult() asks the live
 * scene objects and engine modules, leaving a field at its default when its source is absent;
 * toJson() and summaryLine() then work from that RunResult alone. The autopilot's account, the
 * lowest clock and progressSaved are not gathered here, so the caller has to set them before
 * formatting.
 */
#include "app/run_result.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "level/game_manager_script.hpp"
#include "level/health_script.hpp"
#include "level/ui_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace app {

RunResult collectRunResult() {
    RunResult r;
    r.gameSeconds = platform::time().time;
    r.coins = game::GameManagerScript::coins;
    if (const auto* ui = platform::findObjectOfType<game::UIController>()) {
        r.level = ui->levelNo;
        // If both panels are showing, complete wins; with neither, the outcome keeps its default,
        // "running".
        if (shown(ui->LevelCompleteP)) r.outcome = "complete";
        else if (shown(ui->LevelFailedP)) r.outcome = "failed";
    }
    if (const auto* gm = platform::findObjectOfType<game::GameManagerScript>()) {
        if (gm->Vehicle)
            if (const auto* health = gm->Vehicle->getComponent<game::HealthScript>()) r.health = health->currentHealth;
        // The clock counts only while its bar is active, so a level without a countdown reports
        // none instead of a meaningless number.
        if (gm->timerBar && gm->timerBar->activeSelf()) r.clockLeft = gm->Level_clockTime;
    }
    if (const auto* store = platform::engine().module<platform::SettingsStore>()) r.store = store->values();
    if (const auto* sink = platform::engine().module<platform::Analytics>()) r.events = sink->events();
    if (const auto* ads = platform::engine().module<platform::AdMediation>()) r.adCalls = ads->calls();
    return r;
}

std::string toJson(const RunResult& r) {
    using nlohmann::json;
    // Created as an object so that an empty store is written as {} and not null; the arrays below
    // likewise give [].
    json store = json::object();
    for (const auto& [key, value] : r.store)
        std::visit([&, &key = key](const auto& v) { store[key] = v; }, value);
    json events = json::array();
    for (const platform::AnalyticsEvent& e : r.events)
        events.push_back({{"name", e.name}, {"parameter", e.parameter}, {"value", e.value}});
    json adCalls = json::array();
    for (const platform::AdCall& c : r.adCalls)
        adCalls.push_back({{"kind", platform::adKindName(c.kind)},
                           {"placement", platform::placementName(c.placement)},
                           {"request", c.request},
                           {"outcome", c.outcome}});
    // Level, health and clockLeft are present in every result, null when unknown. The two keys
    // added after this are left out instead, so a reader must test for them.
    json out = {
        {"level", r.level ? json(*r.level) : json(nullptr)},
        {"outcome", r.outcome},
        {"gameSeconds", r.gameSeconds},
        {"coins", r.coins},
        {"health", r.health ? json(*r.health) : json(nullptr)},
        {"clockLeft", r.clockLeft ? json(*r.clockLeft) : json(nullptr)},
        {"store", store},
        {"analytics", events},
        {"adCalls", adCalls},
        {"progressSaved", r.progressSaved},
    };
    if (!r.autopilot.empty()) out["autopilot"] = r.autopilot;
    if (r.clockLowest) out["clockLowest"] = *r.clockLowest;
    // Text from the game (names, stored strings) may not be valid UTF-8: replace, never throw.
    return out.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string summaryLine(const RunResult& r) {
    // One buffer serves all three times; each is copied into the line before the next overwrites
    // it.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", r.gameSeconds);
    std::string line = "result: ";
    line += r.level ? "level " + std::to_string(*r.level) + " " + r.outcome : "no level";
    line += std::string(", ") + seconds + ", coins " + std::to_string(r.coins);
    // The cast cuts the fraction off: 99.9 shows as 99, and 0.4 as 0, while the JSON keeps the
    // exact value.
    if (r.health) line += ", health " + std::to_string(int(*r.health));
    if (r.clockLeft) {
        std::snprintf(seconds, sizeof seconds, "%.1f s", *r.clockLeft);
        line += std::string(", clock ") + seconds;
        // Shown only beside a current clock: if the bar is hidden at the end, the lowest value
        // appears in the JSON alone.
        if (r.clockLowest) {
            std::snprintf(seconds, sizeof seconds, "%.1f s", *r.clockLowest);
            line += std::string(" (least ") + seconds + ")";
        }
    }
    if (!r.autopilot.empty()) line += ", autopilot: " + r.autopilot;
    if (!r.progressSaved) line += ", progress NOT saved";
    return line;
}

}  // namespace app
