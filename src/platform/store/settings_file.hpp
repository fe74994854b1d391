#pragma once
// The SQLite file behind the settings store: one table of keys and values in WAL mode, every
// commit synced, one game at a time on a folder. Private to platform/store; the game reaches the
// store through settings_store.hpp.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/store/folder_lock.hpp"
#include "platform/store/settings_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

struct WriteAheadLog;

class SettingsFile {
public:
    // Opens `path` (absolute; created when missing) and reads its values into `values`. A file
    // that is not a settings database is moved aside to `<path>.corrupt-<UTC time>` first; a
    // damaged write-ahead log is kept there as it was, and the store goes on with what SQLite
    // could replay. Null when the file cannot be written or another game is using it; `values`
    // then holds whatever could still be read and `whyNotWritable` says why. Problems are logged.
    [[nodiscard]] static std::unique_ptr<SettingsFile> open(const std::filesystem::path& path,
                                                            SettingsStore::Values& values, std::string& whyNotWritable);
    // Reads the store at `path` (absolute) without changing anything in its folder: a copy is
    // opened elsewhere, or a running game's store is read beside it. Returns what is wrong with
    // the file ("" when it is whole); `values` holds what could be read.
    [[nodiscard]] static std::string read(const std::filesystem::path& path, SettingsStore::Values& values);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Writes the values of `keys` in one transaction, on disk when this returns.
    // Returns "" on success, else what went wrong (nothing of this call is then written).
    [[nodiscard]] std::string write(const SettingsStore::Values& values, const std::set<std::string, std::less<>>& keys);
    // Copies what the log holds into the main file, so that the file is whole without its log.
    void checkpoint();

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    enum class Outcome { Ready, NotSettings, Unwritable };
    struct Attempt {
        Outcome outcome;
        std::string reason;
        std::string logDamage;  // Ready, but the log lost commits
    };

    SettingsFile() = default;
    Attempt attach(const std::filesystem::path& path, const WriteAheadLog& log, SettingsStore::Values& values);

    // Members go in reverse: statements before the database closes, the lock after.
    FolderLock lock_;
    Database db_;
    Statement begin_, upsert_, commit_, rollback_;
};

}  // namespace platform
