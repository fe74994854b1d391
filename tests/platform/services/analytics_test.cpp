// The analytics sink: nothing on disk until the player consents (the run's earlier lines then
// follow in order; a refusal drops them), each line with its UTC time and the run's session id,
// and the file moved aside at its size limit without losing a line.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/services/analytics.hpp"
#include "support/test_app.hpp"

namespace {

std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Analytics, WritesOnlyWithConsentAndKeepsTheRunsEarlierEvents) {
    struct Case {
        const char* name;
        std::vector<bool> answers;  // given in turn after the first event
        size_t linesOnDisk;
    } cases[] = {
        {"no answer", {}, 0},
        {"consent", {true}, 2},
        {"refusal", {false}, 0},
        {"refused, then consent from the dialog again", {false, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skytest::TestApp app;
        platform::Analytics& sink = platform::analytics();
        sink.logEvent("LevelProgression", "Started", "Level1");
        for (bool given : c.answers) sink.setConsent(given);
        sink.logEvent("LevelProgression", "Complete", "Level1");
        EXPECT_EQ(sink.events().size(), 2u);  // kept in memory whatever the answer
        const auto lines = linesOf(sink.file());
        ASSERT_EQ(lines.size(), c.linesOnDisk);
        if (!lines.empty()) {
            EXPECT_EQ(lines.back()["parameter"], "Complete");
        }
        if (lines.size() == 2) {
            EXPECT_EQ(lines.front()["parameter"], "Started");
        }
    }
}

TEST(Analytics, EachLineCarriesUtcTimeAndTheRunsSessionId) {
    std::string firstSession;
    for (int run = 0; run < 2; ++run) {
        skytest::TestApp app;
        platform::Analytics& sink = platform::analytics();
        sink.setConsent(true);
        sink.logEvent("MainMenuEvents", "ButtonClick", "Play");
        sink.logEvent("MainMenuEvents", "ButtonClick", "Quit");
        const auto lines = linesOf(sink.file());
        ASSERT_EQ(lines.size(), 2u);
        for (const auto& line : lines) {
            EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(),
                                         std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
                << line.dump();
            EXPECT_EQ(line["session"], sink.sessionId());
        }
        EXPECT_TRUE(std::regex_match(sink.sessionId(), std::regex("[0-9a-f]{32}")));
        for (const std::string& line : platform::capturedLog())
            EXPECT_EQ(line.find("cannot write"), std::string::npos) << "a first line is no failure: " << line;
        if (run == 0) {
            firstSession = sink.sessionId();
        } else {
            EXPECT_NE(sink.sessionId(), firstSession);
        }
    }
}

TEST(Analytics, MovesTheFileAsideAtItsLimitWithoutLosingALine) {
    skytest::TestApp app;
    platform::Analytics& sink = platform::analytics();
    sink.setConsent(true);
    sink.setRotateBytes(1000);
    for (int i = 1; i <= 12; ++i) sink.logEvent("LevelProgression", "Started", "Level" + std::to_string(i));
    const auto older = linesOf(platform::Analytics::rotatedFile(sink.file()));
    const auto current = linesOf(sink.file());
    EXPECT_FALSE(older.empty());
    EXPECT_LE(std::filesystem::file_size(sink.file()), 1000u);
    EXPECT_LE(std::filesystem::file_size(platform::Analytics::rotatedFile(sink.file())), 1000u);
    // One older file is kept: what was moved aside before it is gone, the newest lines are all there.
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["value"], "Level12");
    EXPECT_EQ(older.back()["value"], "Level" + std::to_string(12 - int(current.size())));
}

}  // namespace
