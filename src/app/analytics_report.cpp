/*
 * Summarises analytics logs that hold one JSON object per line. buildAnalyticsReport reads the
 * files into event counts, a set of sessions and per-level funnels, then formats them as text and
 * collects a message for each line it could not use. printAnalyticsReport chooses the files,
 * prints the result and turns it into an exit status.
 */
#include "app/analytics_report.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/core/number_text.hpp"
#include "platform/services/analytics.hpp"

namespace app {
namespace {

// Counts events, not players: a level started three times by one player adds three.
struct Funnel {
    int started = 0;
    int complete = 0;
};

// "Level12" -> 12; 0 for anything else.
int levelOf(const std::string& value) {
    constexpr std::string_view kPrefix = "Level";
    // Also refuses a bare "Level", so the number parser gets at least one character.
    if (value.size() <= kPrefix.size() || value.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    int level = 0;
    return platform::parseNumber(std::string_view(value).substr(kPrefix.size()), level) ? level : 0;
}

// Adding half of `whole` rounds to the nearest percent: 2 of 3 is (200 + 1) / 3 = 67. A level
// completed but never started in these files shows "-".
std::string percent(int part, int whole) {
    if (whole == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", (part * 100 + whole / 2) / whole);
    return text;
}

}  // namespace

// The maps are ordered, so events print by name and levels by number, Level 2 before Level 10.
// Files that do not open are skipped; anyFile stays false if none did.
AnalyticsReport buildAnalyticsReport(const std::vector<std::filesystem::path>& files) {
    AnalyticsReport report;
    std::map<std::pair<std::string, std::string>, int> counts;
    std::map<int, Funnel> funnels;
    std::set<std::string> sessions;
    int lines = 0;
    for (const std::filesystem::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        report.anyFile = true;
        std::string line;
        // The number restarts with each file and counts blank lines too, so it matches what an
        // editor shows.
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.empty()) continue;
            // With exceptions off, bad JSON gives a discarded value, which is not an object;
            // `text` then returns "" for each key and the line is reported below.
            const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            const auto text = [&](const char* key) {
                return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
            };
            const std::string event = text("event"), parameter = text("parameter"), value = text("value");
            if (event.empty() || parameter.empty()) {
                report.problems.push_back(path.string() + ":" + std::to_string(number) +
                                          ": expected a JSON object with \"event\", \"parameter\" and \"value\"");
                continue;
            }
            ++lines;
            ++counts[{event, parameter}];
            if (std::string session = text("session"); !session.empty()) sessions.insert(std::move(session));
            if (event != "LevelProgression") continue;
            // 0 means the value named no level.
            if (const int level = levelOf(value); level > 0) {
                if (parameter == "Started") ++funnels[level].started;
                if (parameter == "Complete") ++funnels[level].complete;
            }
        }
    }
    std::string& out = report.text;
    out += std::to_string(lines) + " events in " + std::to_string(sessions.size()) + " sessions\n\nevents:\n";
    for (const auto& [key, count] : counts) {
        char row[160];
        std::snprintf(row, sizeof row, "  %-40s %6d\n", (key.first + " / " + key.second).c_str(), count);
        out += row;
    }
    out += "\nlevels (Started -> Complete):\n";
    if (funnels.empty()) out += "  none started\n";
    for (const auto& [level, f] : funnels) {
        char row[96];
        std::snprintf(row, sizeof row, "  Level %-3d %6d -> %-6d %s\n", level, f.started, f.complete,
                      percent(f.complete, f.started).c_str());
        out += row;
    }
    return report;
}

// Returns 0 only if some file was read and no line was a problem, otherwise 1. The report is still
// printed when there are problems; they go to stderr, which keeps stdout to the report alone.
int printAnalyticsReport(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> files;
    if (!file.empty()) {
        files = {file};
    } else {
        const std::filesystem::path current = dataDir / "analytics.jsonl";
        // Either file may be absent. The order decides only whose problems are listed first, as
        // the counts are sums over both.
        files = {platform::Analytics::rotatedFile(current), current};
    }
    const AnalyticsReport report = buildAnalyticsReport(files);
    if (!report.anyFile) {
        std::fprintf(stderr, "skyramp: no analytics file to read (%s)\n",
                     (file.empty() ? dataDir / "analytics.jsonl" : file).c_str());
        return 1;
    }
    std::fputs(report.text.c_str(), stdout);
    for (const std::string& p : report.problems) std::fprintf(stderr, "skyramp: %s\n", p.c_str());
    return report.problems.empty() ? 0 : 1;
}

}  // namespace app
