#include "platform/store/settings_file.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/store/write_ahead_log.hpp"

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

fs::path walOf(const fs::path& path) { return path.string() + "-wal"; }

// "<path>.corrupt-<UTC time>", never the name of an earlier one.
fs::path asideName(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + utcStamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(walOf(aside), ec); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

// Renames the file out of the way and takes its write-ahead log along: a log left behind would
// be replayed into the fresh database.
fs::path moveAside(const fs::path& path, std::error_code& ec) {
    const fs::path aside = asideName(path);
    fs::rename(path, aside, ec);
    if (ec) return aside;
    std::error_code ignored;
    if (fs::exists(walOf(path), ignored)) fs::rename(walOf(path), walOf(aside), ignored);
    fs::remove(walOf(path), ignored);
    fs::remove(path.string() + "-shm", ignored);
    return aside;
}

// Copies the database and its log (those of them that exist) to `to` and `to`-wal.
bool copyWithLog(const fs::path& from, const fs::path& to, std::error_code& ec) {
    for (const auto& [source, target] : {std::pair{from, to}, std::pair{walOf(from), walOf(to)}}) {
        if (!fs::exists(source, ec)) continue;
        if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) return false;
    }
    return !ec;
}

void removeWithLog(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(walOf(path), ignored);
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

// Frames of the log that SQLite replayed when it opened the file (-1: not in WAL mode). A passive
// checkpoint reports them, and copies them into the main file on the way.
long long replayedFrames(sqlite3* db) {
    int frames = -1, copied = -1;
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    return frames;
}

struct Inspection {
    int rc = SQLITE_OK;      // a SQLite failure while looking
    std::string notOurs;     // why this is not a settings database
    std::string logDamage;   // the log lost commits (the rest is whole)
    bool fresh = false;      // a new, empty database
};

// Checks an open database before anything is written to it and reads its values. Only the
// replayed log reaches the main file, and only once the file is known to be ours.
Inspection inspect(sqlite3* db, const fs::path& path, const WriteAheadLog& log, SettingsStore::Values& values) {
    Inspection in;
    std::string verdict, objects;
    if ((in.rc = firstValue(db, "PRAGMA quick_check(1)", verdict)) != SQLITE_OK) return in;
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        in.notOurs = "damaged: " + verdict;
        return in;
    }
    if ((in.rc = firstValue(db, "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return in;
    in.fresh = objects == "0";
    if (!in.fresh) {
        const ReadResult read = readValues(db, values, path);
        in.notOurs = read.problem;
        if ((in.rc = read.rc) != SQLITE_OK || !in.notOurs.empty()) return in;
    }
    in.logDamage = log.damage(replayedFrames(db));
    return in;
}

// A running game's store, read beside it: SQLite's locks keep the reading whole.
void readLive(const fs::path& path, SettingsStore::Values& values) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(readOnlyUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(raw, 2000);
        const ReadResult read = readValues(raw, values, path);
        if (read.rc != SQLITE_OK || !read.problem.empty()) values.clear();
    }
    sqlite3_close(raw);
}

// A temporary folder of its own, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path(ec_) / "skyramp-store-XXXXXX").string();
        if (!ec_ && ::mkdtemp(name.data())) path_ = name;
    }
    ~ScratchFolder() {
        if (!path_.empty()) fs::remove_all(path_, ec_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    std::error_code ec_;
    fs::path path_;
};

constexpr auto kLockPatience = std::chrono::milliseconds(1000);

}  // namespace

#ifdef __EMSCRIPTEN__
// A browser's file system has no shared memory for the log's index: in exclusive locking mode
// SQLite keeps the index in the heap instead. Only the page's one connection opens the file.
constexpr const char* kJournalPragmas = "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL";
#else
constexpr const char* kJournalPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL";
#endif

void SettingsFile::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void SettingsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsFile::Attempt SettingsFile::attach(const fs::path& path, const WriteAheadLog& log, SettingsStore::Values& values) {
    sqlite3* raw = nullptr;
    // An absolute path never starts with "file:", so SQLite never reads it as a URI.
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    sqlite3* db = db_.get();
    auto failed = [&] {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return Attempt{isNotADatabase(rc) ? Outcome::NotSettings : Outcome::Unwritable, reason, ""};
    };
    if (rc != SQLITE_OK) return failed();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);  // --dump-store may read beside us for a moment

    const Inspection in = inspect(db, path, log, values);
    if (!in.notOurs.empty()) return {Outcome::NotSettings, in.notOurs, ""};
    if ((rc = in.rc) != SQLITE_OK) return failed();

    // WAL appends each commit to the log; synchronous=FULL syncs the log at every commit, so a
    // commit that returned survives a kill and a power cut. (NORMAL would sync only at checkpoints:
    // safe from a kill, not from a power cut.) The store checkpoints the log into the main file
    // itself, at scene changes and at exit, so that a frame's writes cost one sync; SQLite's
    // own checkpoint every 1000 pages stays as a backstop.
    rc = sqlite3_exec(db, kJournalPragmas, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && in.fresh) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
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
    return {Outcome::Ready, "", in.logDamage};
}

std::unique_ptr<SettingsFile> SettingsFile::open(const fs::path& path, SettingsStore::Values& values,
                                                 std::string& whyNotWritable) {
    std::unique_ptr<SettingsFile> file(new SettingsFile);
    file->lock_ = FolderLock(path.parent_path(), FolderLock::Kind::Exclusive, kLockPatience);
    if (file->lock_.state() == FolderLock::State::HeldByOther) {
        readLive(path, values);
        whyNotWritable = "another copy of the game is using it";
        logWarning("settings store: " + whyNotWritable + " (" + path.string() +
                   "); this run shows the progress saved there and saves nothing");
        return nullptr;
    }

    // SQLite drops what it cannot replay of a log and then writes over it: keep the files as
    // they are until the log is known to be whole.
    const WriteAheadLog log = WriteAheadLog::read(walOf(path));
    const fs::path before = path.string() + ".before-open";
    std::error_code ec;
    Attempt attempt{Outcome::Unwritable, "", ""};
    if (log.size > 0 && !copyWithLog(path, before, ec))
        attempt.reason = "cannot keep a copy of its write-ahead log: " + ec.message();
    else
        attempt = file->attach(path, log, values);

    if (attempt.outcome == Outcome::NotSettings) {
        FolderLock lock = std::move(file->lock_);
        file.reset(new SettingsFile);  // closes the bad file before it moves
        file->lock_ = std::move(lock);
        values.clear();
        const fs::path aside = moveAside(path, ec);
        if (ec) {
            removeWithLog(before);
            whyNotWritable = "it is not a settings database and cannot be moved aside";
            logWarning("settings store: " + path.string() + " is not a settings database (" + attempt.reason +
                       ") and cannot be moved aside (" + ec.message() + "); starting on defaults, nothing will be saved");
            return nullptr;
        }
        logWarning("settings store: " + path.string() + " is not a settings database (" + attempt.reason +
                   "); moved it to " + aside.string() + " and started on defaults");
        attempt = file->attach(path, WriteAheadLog{}, values);
    } else if (attempt.outcome == Outcome::Ready && !attempt.logDamage.empty()) {
        const fs::path aside = asideName(path);
        fs::rename(before, aside, ec);
        if (!ec) fs::rename(walOf(before), walOf(aside), ec);
        logWarning("settings store: " + path.string() + ": " + attempt.logDamage +
                   ", so progress saved since its last checkpoint may be lost; " +
                   (ec ? "the damaged files could not be kept (" + ec.message() + ")"
                       : "kept the files as they were in " + aside.string() + " and " + walOf(aside).string()));
    }
    removeWithLog(before);
    if (attempt.outcome == Outcome::Ready) return file;

    // The disk will not take writes (a read-only folder, a full disk): show the saved progress
    // if it can still be read, and keep this run's changes in memory.
    file.reset();
    values.clear();
    (void)read(path, values);
    whyNotWritable = "cannot write it (" + attempt.reason + ")";
    logWarning("settings store: cannot write " + path.string() + " (" + attempt.reason +
               "); changes are kept in memory for this run");
    return nullptr;
}

std::string SettingsFile::read(const fs::path& path, SettingsStore::Values& values) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    // A shared lock keeps a game from starting to write while the files are copied.
    const FolderLock lock(path.parent_path(), FolderLock::Kind::Shared, std::chrono::milliseconds(0));
    if (lock.state() == FolderLock::State::HeldByOther) {
        readLive(path, values);
        return {};
    }
    // Opening replays the log into the main file and makes an index beside it: do that to a copy.
    const ScratchFolder scratch;
    const fs::path copy = scratch.path() / "settings.db";
    if (scratch.path().empty() || !copyWithLog(path, copy, ec)) {
        readLive(path, values);
        return {};
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Database db(raw);
    std::string problem;
    if (rc == SQLITE_OK) {
        const Inspection in = inspect(raw, path, WriteAheadLog::read(walOf(copy)), values);
        if (!in.notOurs.empty()) problem = in.notOurs;
        else if (in.rc != SQLITE_OK) problem = sqlite3_errmsg(raw);
        else if (!in.logDamage.empty()) return path.string() + ": " + in.logDamage;
    } else {
        problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    }
    if (problem.empty()) return {};
    values.clear();
    return path.string() + " is not a settings database (" + problem + ")";
}

SettingsFile::~SettingsFile() = default;

void SettingsFile::checkpoint() { replayedFrames(db_.get()); }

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
