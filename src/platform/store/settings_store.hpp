#pragma once
// The settings store: named 32-bit integers and strings that outlive the app (progress, coins,
// options). Reads come from memory; every write is on disk before it returns, so a crash or a
// kill never loses a value already written. A damaged file is moved aside and the game starts on
// defaults; a disk that refuses writes keeps them in memory for the run. Nothing here fails.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/module.hpp"

namespace platform {

class SettingsFile;

class SettingsStore : public Module {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The store in `file`, created when missing; an empty path keeps everything in memory.
    explicit SettingsStore(std::filesystem::path file);
    // The engine's store: settings.db in the data folder (memory only without a data folder).
    explicit SettingsStore(Engine& engine);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Keys are case-sensitive. A key holds one value: writing an integer over a string (or the
    // other way round) replaces it, and reading the other kind then gives the default.
    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    [[nodiscard]] std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    void setInt(std::string_view key, std::int32_t value);
    [[nodiscard]] std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    [[nodiscard]] bool hasKey(std::string_view key) const;

    // Booleans are the integers 1 and 0; any stored value but the integer 1 reads false.
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    [[nodiscard]] bool getBool(std::string_view key, bool defaultValue) const {
        return hasKey(key) ? getInt(key) == 1 : defaultValue;
    }

    // Writes are saved as they happen; this tries again to save the ones a failing disk refused.
    void save();

    // Every key and value sorted by key, one a line: `key = 12` or `key = "text"` (control
    // characters, quotes and backslashes escaped).
    [[nodiscard]] std::string dumpText() const;
    // Every key and value, sorted by key.
    [[nodiscard]] const Values& values() const { return values_; }
    [[nodiscard]] const std::filesystem::path& file() const { return path_; }

private:
    void write(std::string_view key, Value value);
    void persist();

    std::filesystem::path path_;
    std::unique_ptr<SettingsFile> file_;  // null: memory only
    Values values_;
    std::set<std::string, std::less<>> unsaved_;  // keys whose value the disk has not taken yet
    bool warned_ = false;                          // one warning per run about a failing disk
};

// The running engine's settings store.
[[nodiscard]] SettingsStore& store();

}  // namespace platform
