#pragma once
// The analytics event sink: every event is a name, one parameter name and one string value.
// Events are kept in memory for the run (tests and the run result read them) and appended as
// JSON lines to analytics.jsonl in the data folder. Logging never fails towards the game.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/module.hpp"

namespace platform {

struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class Analytics : public Module {
public:
    explicit Analytics(Engine& engine);

    void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
    [[nodiscard]] const std::vector<AnalyticsEvent>& events() const { return events_; }
    // Empty when the run has no data folder (nothing is written then).
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::vector<AnalyticsEvent> events_;
    std::filesystem::path file_;
    bool warned_ = false;  // one warning per run about a file that cannot be written
};

// The running engine's sink.
[[nodiscard]] Analytics& analytics();

}  // namespace platform
