#pragma once
// The settings store: named 32-bit integers and strings that outlive the app (progress, coins,
// options). Reads and writes go to memory; the writes of a frame reach the disk together at its
// end, in one synced commit, so a crash or a kill never loses a write whose frame had ended (and
// the writes of one frame land all or none). save() commits at once. A damaged file is moved
// aside and the game starts on defaults; a damaged log is kept aside and the game goes on with
// what could be read of it; a disk that refuses writes, or a second copy of the game on the same
// folder, keeps them in memory for the run. Nothing here fails; allSaved() tells the app at exit.
//
//     SettingsStore& s = store();
//     s.setInt("GetCoins", s.getInt("GetCoins") + 10);   // on disk when this frame ends
//     s.save();                                          // on disk now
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

    enum class Access {
        ReadWrite,  // the game's: one at a time on a folder
        ReadOnly,   // a look that changes nothing in the folder, beside a running game too
    };

    // The store in `file`, created when missing; an empty path keeps everything in memory.
    // ReadOnly reads it without writing anything (writes stay in memory).
    explicit SettingsStore(std::filesystem::path file, Access access = Access::ReadWrite);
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

    // Commits every write not yet on disk now (and tries again those a failing disk refused),
    // then brings the main file up to date with its log.
    void save();
    // True when every write of this run is on disk (always, without a file); else why not.
    [[nodiscard]] bool allSaved() const { return unsaved_.empty(); }
    [[nodiscard]] const std::string& whyUnsaved() const { return whyUnsaved_; }
    // Counts the commits and checkpoints that changed the files: a host that keeps a copy of
    // the data folder elsewhere (a browser's persistent storage) copies it when this moves.
    [[nodiscard]] std::uint64_t fileChanges() const { return fileChanges_; }
    // What was wrong with the file when it was read ("" when it was whole); ReadOnly only.
    [[nodiscard]] const std::string& damage() const { return damage_; }

    // The end of every frame: this frame's writes, in one commit.
    void endFrame() override;
    // A scene change (a level ends): the main file catches up with the log.
    void sceneUnloading() override;

    // Every key and value sorted by key, one a line: `key = 12` or `key = "text"` (control
    // characters, quotes and backslashes escaped).
    [[nodiscard]] std::string dumpText() const;
    // Every key and value, sorted by key.
    [[nodiscard]] const Values& values() const { return values_; }
    [[nodiscard]] const std::filesystem::path& file() const { return path_; }

private:
    void write(std::string_view key, Value value);
    void commit();

    std::filesystem::path path_;
    std::unique_ptr<SettingsFile> file_;  // null: memory only
    Values values_;
    std::set<std::string, std::less<>> unsaved_;  // keys written to a file that has not taken them yet
    bool written_ = false;                         // a write since the last commit was tried
    std::uint64_t fileChanges_ = 0;
    bool warned_ = false;                          // one warning per run about a failing disk
    std::string damage_;
    std::string whyUnsaved_;  // why writes do not reach the file
};

// The running engine's settings store.
[[nodiscard]] SettingsStore& store();

}  // namespace platform
