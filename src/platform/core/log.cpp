/*
 * Keeps log lines of every level in memory, where capturedLog and logContains read them back, and
 * prints to stderr only those that reach the print level.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace platform {
namespace {
LogLevel gPrintLevel = LogLevel::Warning;
std::vector<std::string> gLines;
constexpr size_t kMaxKeptLines = 20000;  // a long run keeps its most recent lines only

void emit(LogLevel level, std::string_view prefix, std::string_view line) {
    // At 20000 lines the oldest 10000 go in one erase, so the costly shift comes once per 10000
    // lines rather than with each new one.
    if (gLines.size() >= kMaxKeptLines) gLines.erase(gLines.begin(), gLines.begin() + kMaxKeptLines / 2);
    // Kept without the prefix, so a search sees only the caller's text.
    gLines.emplace_back(line);
    // Off is tested by itself, so that it silences errors too.
    if (level >= gPrintLevel && gPrintLevel != LogLevel::Off)
        std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
}
}  // namespace

void debugLog(std::string_view line) { emit(LogLevel::Debug, "", line); }
void logInfo(std::string_view line) { emit(LogLevel::Info, "", line); }
void logWarning(std::string_view line) { emit(LogLevel::Warning, "warning: ", line); }
void logError(std::string_view line) { emit(LogLevel::Error, "error: ", line); }

void setLogLevel(LogLevel level) { gPrintLevel = level; }
LogLevel logLevel() { return gPrintLevel; }

// An unknown word, or one in capitals, returns false and leaves out untouched.
bool parseLogLevel(std::string_view t, LogLevel& out) {
    if (t == "debug") out = LogLevel::Debug;
    else if (t == "info") out = LogLevel::Info;
    else if (t == "warning") out = LogLevel::Warning;
    else if (t == "error") out = LogLevel::Error;
    else if (t == "off") out = LogLevel::Off;
    else return false;
    return true;
}

const std::vector<std::string>& capturedLog() { return gLines; }
bool logContains(std::string_view fragment) {
    for (const auto& l : gLines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void clearCapturedLog() { gLines.clear(); }

}  // namespace platform
