#pragma once
// The SQLite file behind the settings store: one table of keys and values in WAL mode, every
// commit synced. Private to platform/store; the game reaches the store through settings_store.hpp.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/store/settings_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SettingsFile {
public:
    // Opens `path` (creating it) and reads its values into `values`. A file that is not a
    // settings database is moved aside to `<path>.corrupt-<UTC time>` first. Null when the file
    // cannot be written; `values` then holds whatever could still be read. Problems are logged.
    [[nodiscard]] static std::unique_ptr<SettingsFile> open(const std::filesystem::path& path,
                                                            SettingsStore::Values& values);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Writes the values of `keys` in one transaction, on disk when this returns.
    // Returns "" on success, else what went wrong (nothing of this call is then written).
    [[nodiscard]] std::string write(const SettingsStore::Values& values, const std::set<std::string, std::less<>>& keys);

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
    };

    SettingsFile() = default;
    Attempt attach(const std::filesystem::path& path, SettingsStore::Values& values);

    // Statements are declared after the database so that they are finalized before it closes.
    Database db_;
    Statement begin_, upsert_, commit_, rollback_;
};

}  // namespace platform
