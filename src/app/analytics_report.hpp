#pragma once
// --analytics-report [FILE]: what the analytics lines say. Counts per event and parameter, then
// each level's funnel: how many runs started, how many completed. Without FILE it reads the
// data folder's lines, the moved-aside older file first.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct AnalyticsReport {
    std::string text;                  // what is printed
    std::vector<std::string> problems; // "file:line: what is wrong", one per line not understood
    bool anyFile = false;              // at least one file could be read
};

[[nodiscard]] AnalyticsReport buildAnalyticsReport(const std::vector<std::filesystem::path>& files);

// Prints the report of FILE (or the data folder's files); 0, or 1 when nothing could be read
// or a line was not understood.
int printAnalyticsReport(const std::filesystem::path& file, const std::filesystem::path& dataDir);

}  // namespace app
