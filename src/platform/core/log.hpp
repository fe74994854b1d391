#pragma once
// The debug log. Lines carry no behaviour; tests read them back to see what happened.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Off };

void debugLog(std::string_view line);
void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);

// Lines at or above this level are printed to stderr (default: Warning).
void setLogLevel(LogLevel level);
[[nodiscard]] LogLevel logLevel();
// Parses "debug", "info", "warning", "error", "off"; false for anything else.
bool parseLogLevel(std::string_view text, LogLevel& out);

// Every line of this run, whatever the print level (kept for tests and the run result).
[[nodiscard]] const std::vector<std::string>& capturedLog();
[[nodiscard]] bool logContains(std::string_view fragment);
void clearCapturedLog();

}  // namespace platform
