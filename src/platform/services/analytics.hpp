#pragma once
// The analytics event sink: every event is a name, one parameter name and one string value.
// Events are kept in memory for the run (tests and the run result read them). With the player's
// consent they are also appended as JSON lines to analytics.jsonl in the data folder, each with
// the UTC time and the run's session id; past a size limit the file is moved to
// analytics.1.jsonl (replacing the one before) and a new one begun.
//
// Nothing reaches the disk without consent. Until the player has answered, the run's lines wait
// in memory and are written if consent comes; a refusal drops them. Logging never fails towards
// the game.
#include <cstdint>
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
    enum class Consent { Unanswered, Given, Refused };
    static constexpr std::uintmax_t kDefaultRotateBytes = 1024 * 1024;

    explicit Analytics(Engine& engine);

    void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void setConsent(bool given);
    [[nodiscard]] Consent consent() const { return consent_; }
    // The file moves aside once a line would take it past this size.
    void setRotateBytes(std::uintmax_t bytes) { rotateBytes_ = bytes; }

    [[nodiscard]] const std::vector<AnalyticsEvent>& events() const { return events_; }
    // Empty when the run has no data folder (nothing is written then).
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] const std::string& sessionId() const { return sessionId_; }

    // The file the current one is moved to when it is full.
    [[nodiscard]] static std::filesystem::path rotatedFile(const std::filesystem::path& file);

private:
    void write(const std::string& line);

    std::vector<AnalyticsEvent> events_;
    std::vector<std::string> waiting_;  // lines logged before the player answered
    std::filesystem::path file_;
    std::string sessionId_;
    std::uintmax_t rotateBytes_ = kDefaultRotateBytes;
    Consent consent_ = Consent::Unanswered;
    bool warned_ = false;  // one warning per run about a file that cannot be written
};

// The running engine's sink.
[[nodiscard]] Analytics& analytics();

}  // namespace platform
