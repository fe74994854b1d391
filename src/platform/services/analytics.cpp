/*
 * Records game events in memory and, when there is a data folder and the player consents, appends
 * them to a file as one JSON object a line. Until the player answers, finished lines wait in
 * waiting_; setConsent() then writes or drops them. write() rotates the file when it would grow
 * too large.
 */
#include "platform/services/analytics.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

SKYRAMP_MODULE(Analytics)

namespace {

// 128 random bits as hex: tells one run's lines from another's without saying who played.
std::string newSessionId() {
    std::random_device random;
    std::string id;
    char part[9];
    for (int i = 0; i < 4; ++i) {
        // Zero padding keeps each part at 8 digits (42 gives 0000002a), so an id has 32; the ninth
        // char holds the terminator.
        std::snprintf(part, sizeof part, "%08x", unsigned(random()));
        id += part;
    }
    return id;
}

// "2026-12-24T23:05:07.123Z"
std::string utcNow() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // Rounding down to midnight UTC splits the moment into a date and the time since that
    // midnight.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), int(time.subseconds().count()));
    return text;
}

}  // namespace

Analytics::Analytics(Engine& engine) : sessionId_(newSessionId()) {
    if (!engine.config().dataDir.empty()) file_ = engine.config().dataDir / "analytics.jsonl";
}

std::filesystem::path Analytics::rotatedFile(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    // analytics.jsonl becomes analytics.1.jsonl.
    return rotated.replace_extension(".1" + file.extension().string());
}

void Analytics::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    // Kept in memory whatever the consent; only the file depends on it.
    AnalyticsEvent& e = events_.emplace_back(AnalyticsEvent{std::string(name), std::string(parameter), std::string(value)});
    debugLog("analytics: " + e.name + " / " + e.parameter + " / " + e.value);
    if (file_.empty() || consent_ == Consent::Refused) return;
    const nlohmann::json line = {
        {"time", utcNow()}, {"session", sessionId_}, {"event", e.name}, {"parameter", e.parameter}, {"value", e.value}};
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (consent_ == Consent::Given) {
        write(text);
    } else {
        waiting_.push_back(std::move(text));
    }
}

void Analytics::setConsent(bool given) {
    consent_ = given ? Consent::Given : Consent::Refused;
    debugLog(std::string("analytics: ") + (given ? "consent given, events are written" : "no consent, nothing is written"));
    // Taken out first, so on refusal the waiting lines vanish with this local.
    std::vector<std::string> lines = std::move(waiting_);
    waiting_.clear();
    if (given)
        for (const std::string& line : lines) write(line);
}

// Needs a non-empty file_; logEvent() ensures it by returning before any line is made or queued.
void Analytics::write(const std::string& line) {
    std::error_code noFile, moveFailed;  // no file yet is no fault
    const std::uintmax_t size = std::filesystem::file_size(file_, noFile);
    // An empty file is not rotated, even for a line over the limit. The rename replaces an earlier
    // rotated file, so one old file is kept.
    if (!noFile && size > 0 && size + line.size() > rotateBytes_)
        std::filesystem::rename(file_, rotatedFile(file_), moveFailed);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    // Flushed before the check, so a write error held back by buffering is noticed here.
    out.flush();
    if ((!out || moveFailed) && !warned_) {
        warned_ = true;
        logWarning("analytics: cannot write " + file_.string() + "; events are kept in memory only");
    }
}

Analytics& analytics() { return *engine().module<Analytics>(); }

}  // namespace platform
