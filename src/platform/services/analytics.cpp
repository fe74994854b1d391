#include "platform/services/analytics.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_MODULE(Analytics)

Analytics::Analytics(Engine& engine) {
    if (!engine.config().dataDir.empty()) file_ = engine.config().dataDir / "analytics.jsonl";
}

void Analytics::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    AnalyticsEvent& e = events_.emplace_back(AnalyticsEvent{std::string(name), std::string(parameter), std::string(value)});
    debugLog("analytics: " + e.name + " / " + e.parameter + " / " + e.value);
    if (file_.empty()) return;
    const nlohmann::json line = {{"event", e.name}, {"parameter", e.parameter}, {"value", e.value}};
    std::ofstream out(file_, std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !warned_) {
        warned_ = true;
        logWarning("analytics: cannot write " + file_.string() + "; events are kept in memory only");
    }
}

Analytics& analytics() { return *engine().module<Analytics>(); }

}  // namespace platform
