// --analytics-report: counts by event and parameter, each level's Started -> Complete across
// both files, and a line it cannot read named by file and line while the rest still counts.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "app/analytics_report.hpp"
#include "support/temp_dir.hpp"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before a report
// opens the file. A file already there is overwritten.
void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The arguments go into the JSON without escaping, so a quote or backslash in one of them would
// break the record. Each record ends in its own newline, which lets calls be joined into a whole
// file.
std::string line(const std::string& session, const std::string& parameter, const std::string& value,
                 const std::string& event = "LevelProgression") {
    return R"({"time":"2026-12-24T10:00:00.000Z","session":")" + session + R"(","event":")" + event +
           R"(","parameter":")" + parameter + R"(","value":")" + value + "\"}\n";
}

TEST(AnalyticsReport, CountsEventsAndTheFunnelOfEachLevel) {
    const skytest::TempDir dir;
    write(dir / "analytics.1.jsonl", line("a", "Started", "Level12") + line("a", "Failed", "Level12"));
    // The extra newline leaves an empty last line, which must count neither as an event nor as a
    // problem.
    write(dir / "analytics.jsonl", line("b", "Started", "Level12") + line("b", "Complete", "Level12") +
                                       line("b", "NextLevel", "Level12") + line("b", "Started", "Level13") +
                                       line("b", "ButtonClick", "Play", "MainMenuEvents") + "\n");
    const app::AnalyticsReport r = app::buildAnalyticsReport({dir / "analytics.1.jsonl", dir / "analytics.jsonl"});
    EXPECT_TRUE(r.problems.empty());
    // Two records in the first file and five in the second make 7; the session ids are only a and
    // b.
    EXPECT_NE(r.text.find("7 events in 2 sessions"), std::string::npos) << r.text;
    EXPECT_TRUE(std::regex_search(r.text, std::regex("LevelProgression / Started +3\n"))) << r.text;
    EXPECT_TRUE(std::regex_search(r.text, std::regex("MainMenuEvents / ButtonClick +1\n"))) << r.text;
    // Level12 starts once in each file and completes once, so 1 of 2 gives 50%; Failed and
    // NextLevel change neither number. The spaces between columns are matched exactly.
    EXPECT_NE(r.text.find("Level 12       2 -> 1      50%"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("Level 13       1 -> 0      0%"), std::string::npos) << r.text;
}

TEST(AnalyticsReport, NamesALineItCannotReadAndCountsTheRest) {
    const skytest::TempDir dir;
    write(dir / "a.jsonl", line("a", "Started", "Level1") + "{not json\n" + R"({"event":"LevelProgression"})" + "\n" +
                               line("a", "Complete", "Level1"));
    const app::AnalyticsReport r = app::buildAnalyticsReport({dir / "a.jsonl", dir / "missing.jsonl"});
    EXPECT_TRUE(r.anyFile);
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0].find((dir / "a.jsonl").string() + ":2: expected a JSON object"), 0u) << r.problems[0];
    EXPECT_EQ(r.problems[1].find((dir / "a.jsonl").string() + ":3:"), 0u) << r.problems[1];
    EXPECT_NE(r.text.find("Level 1        1 -> 1      100%"), std::string::npos) << r.text;
    EXPECT_FALSE(app::buildAnalyticsReport({dir / "missing.jsonl"}).anyFile);
}

}  // namespace
