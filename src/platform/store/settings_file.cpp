#include "platform/store/settings_file.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/core/log.hpp"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The value column has no declared type, so SQLite keeps integers as integers and text as text.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

struct Column {
    std::string_view name, type;
    int primaryKey;
};
constexpr std::array<Column, 2> kColumns{{{"key", "TEXT", 1}, {"value", "", 0}}};

std::string text(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(statement, column))) : std::string();
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), int(a.size())) == 0;
}

// "20250101T120000Z", so that moved-aside files sort by when they were found.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Renames the file out of the way (never over an earlier one) and takes its write-ahead log
// along: a log left behind would be replayed into the fresh database.
fs::path moveAside(const fs::path& path, std::error_code& ec) {
    const std::string base = path.string() + ".corrupt-" + utcStamp();
    fs::path aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return aside;
    std::error_code ignored;
    const fs::path wal = path.string() + "-wal";
    if (fs::exists(wal, ignored)) fs::rename(wal, aside.string() + "-wal", ignored);
    fs::remove(path.string() + "-wal", ignored);
    fs::remove(path.string() + "-shm", ignored);
    return aside;
}

// Runs a statement that yields a row and gives its first column as text.
int firstValue(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        out = text(statement, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// A URI that opens the file for reading only. Without a write-ahead log beside it the file holds
// every value, and `immutable` lets SQLite read it without creating the log's index file, which
// a read-only folder would refuse.
std::string readOnlyUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    std::error_code ec;
    return uri + (fs::exists(path.string() + "-wal", ec) ? "?mode=ro" : "?immutable=1");
}

bool isNotADatabase(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

struct ReadResult {
    int rc = SQLITE_OK;   // a SQLite failure while reading
    std::string problem;  // or why this is not a settings database
};

// Reads every row of the settings table after checking that its columns are ours.
ReadResult readValues(sqlite3* db, SettingsStore::Values& values, const fs::path& path) {
    int rc = SQLITE_OK;
    sqlite3_stmt* raw = nullptr;
    auto query = [&](const char* sql) {
        sqlite3_finalize(raw);
        raw = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        return rc == SQLITE_OK;
    };
    std::string problem;
    if (query("SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid")) {
        size_t n = 0;
        bool fits = true;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            fits = fits && n < kColumns.size() && text(raw, 0) == kColumns[n].name &&
                   sameIgnoringCase(text(raw, 1), kColumns[n].type) && sqlite3_column_int(raw, 2) == kColumns[n].primaryKey;
            ++n;
        }
        if (rc == SQLITE_DONE && n == 0) problem = "it has no settings table";
        else if (rc == SQLITE_DONE && (!fits || n != kColumns.size())) problem = "its settings table has other columns";
    }
    if (rc == SQLITE_DONE && problem.empty() && query("SELECT key, value FROM settings")) {
        int skipped = 0;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            const int type = sqlite3_column_type(raw, 1);
            const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(raw, 1) : 0;
            if (type == SQLITE_TEXT)
                values.insert_or_assign(text(raw, 0), text(raw, 1));
            else if (type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
                     number <= std::numeric_limits<std::int32_t>::max())
                values.insert_or_assign(text(raw, 0), std::int32_t(number));
            else
                ++skipped;
        }
        if (skipped)
            logWarning("settings store: ignored " + std::to_string(skipped) + " value(s) in " + path.string() +
                       " that are neither 32-bit integers nor text");
    }
    sqlite3_finalize(raw);
    return {rc == SQLITE_DONE ? SQLITE_OK : rc, problem};
}

}  // namespace

void SettingsFile::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void SettingsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsFile::Attempt SettingsFile::attach(const fs::path& path, SettingsStore::Values& values) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    sqlite3* db = db_.get();
    auto failed = [&] {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return Attempt{isNotADatabase(rc) ? Outcome::NotSettings : Outcome::Unwritable, reason};
    };
    if (rc != SQLITE_OK) return failed();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);  // another copy of the game, or --dump-store, may hold a lock briefly

    // Look before writing anything, so that a file that is not ours is moved aside as it was.
    std::string verdict, objects;
    if ((rc = firstValue(db, "PRAGMA quick_check(1)", verdict)) != SQLITE_OK) return failed();
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return {Outcome::NotSettings, "damaged: " + verdict};
    }
    if ((rc = firstValue(db, "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return failed();
    const bool fresh = objects == "0";
    if (!fresh) {
        const ReadResult read = readValues(db, values, path);
        if (!read.problem.empty()) return {Outcome::NotSettings, read.problem};
        if ((rc = read.rc) != SQLITE_OK) return failed();
    }

    // WAL appends each commit to the log; synchronous=FULL syncs the log at every commit, so a
    // write that returned survives a kill and a power cut. (NORMAL would sync only at checkpoints:
    // safe from a kill, not from a power cut.)
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed();

    auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        statement.reset(s);
    };
    prepare(begin_, "BEGIN IMMEDIATE");
    prepare(upsert_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    if (rc != SQLITE_OK) return failed();
    return {Outcome::Ready, ""};
}

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& path, SettingsStore::Values& values) {
    std::unique_ptr<SettingsFile> file(new SettingsFile);
    Attempt attempt = file->attach(path, values);
    if (attempt.outcome == Outcome::NotSettings) {
        file.reset(new SettingsFile);  // closes the bad file before it moves
        values.clear();
        std::error_code ec;
        const fs::path aside = moveAside(path, ec);
        if (ec) {
            logWarning("settings store: " + path.string() + " is not a settings database (" + attempt.reason +
                       ") and cannot be moved aside (" + ec.message() + "); starting on defaults, nothing will be saved");
            return nullptr;
        }
        logWarning("settings store: " + path.string() + " is not a settings database (" + attempt.reason +
                   "); moved it to " + aside.string() + " and started on defaults");
        attempt = file->attach(path, values);
    }
    if (attempt.outcome == Outcome::Ready) return file;

    // The disk will not take writes (a read-only folder, a full disk): show the saved progress
    // if it can still be read, and keep this run's changes in memory.
    file.reset();
    values.clear();
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(readOnlyUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        const ReadResult read = readValues(raw, values, path);
        if (read.rc != SQLITE_OK || !read.problem.empty()) values.clear();
    }
    sqlite3_close(raw);
    logWarning("settings store: cannot write " + path.string() + " (" + attempt.reason +
               "); changes are kept in memory for this run");
    return nullptr;
}

SettingsFile::~SettingsFile() = default;

std::string SettingsFile::write(const SettingsStore::Values& values, const std::set<std::string, std::less<>>& keys) {
    sqlite3* db = db_.get();
    auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc;
    };
    int rc = run(begin_.get());
    for (auto key = keys.begin(); rc == SQLITE_DONE && key != keys.end(); ++key) {
        sqlite3_stmt* s = upsert_.get();
        sqlite3_bind_text(s, 1, key->data(), int(key->size()), SQLITE_STATIC);
        const SettingsStore::Value& value = values.find(*key)->second;
        if (const auto* number = std::get_if<std::int32_t>(&value))
            sqlite3_bind_int(s, 2, *number);
        else {
            const std::string& t = std::get<std::string>(value);
            sqlite3_bind_text(s, 2, t.data(), int(t.size()), SQLITE_STATIC);
        }
        rc = run(s);
    }
    if (rc == SQLITE_DONE) rc = run(commit_.get());
    if (rc == SQLITE_DONE) return {};
    std::string reason = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) run(rollback_.get());
    return reason;
}

}  // namespace platform
