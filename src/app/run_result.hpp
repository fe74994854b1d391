#pragma once
// What a run came to, read from the running game when it stops: the level, how it ended (from
// the level scene's complete and failed panels), game time, coins picked up, health left, the
// time left on a countdown that ran, every stored key, and the analytics events and ad calls of the run. --result writes it as JSON;
// headless runs also print it as one line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ad_mediation.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/settings_store.hpp"

namespace app {

struct RunResult {
    std::optional<int> level;    // the level scene's number; none outside the level scene
    std::string outcome = "running";  // "complete", "failed" or "running"
    double gameSeconds = 0;
    int coins = 0;                   // picked up in this level run
    std::optional<float> health;     // the player's car; none without one
    std::optional<float> clockLeft;  // seconds on the countdown; none where the level hides its bar
    platform::SettingsStore::Values store;
    std::vector<platform::AnalyticsEvent> events;
    std::vector<platform::AdCall> adCalls;  // the ad service's record, in order
    std::string autopilot;             // the autopilot's account of its drive; empty without it
    std::optional<float> clockLowest;  // the least the countdown showed while the autopilot drove
    bool progressSaved = true;         // every store write of the run reached the disk
};

// The result as the running engine has it now.
[[nodiscard]] RunResult collectRunResult();

[[nodiscard]] std::string toJson(const RunResult& result);
// "result: level 61 complete, 52.3 s, coins 0, health 100, clock 6.2 s (least 3.1 s)" (no newline).
[[nodiscard]] std::string summaryLine(const RunResult& result);

}  // namespace app
