/*
 * Keeps the settings in a map in memory and hands changed keys to a SettingsFile in batches.
 * Getters look only at the map. Setters go through write(), which updates the map and notes the
 * key in unsaved_; commit() then passes the map and those keys to the file. endFrame(), save() and
 * the destructor all lead to commit(). unsaved_ is emptied only after a write that reported no
 * error, so refused keys go again with the next batch.
 */
#include "platform/store/settings_store.hpp"

#include <cstdio>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/store/settings_file.hpp"

namespace platform {
namespace {

// Keys and values may come from players (an avatar name): keep every dump line one line.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the "below
        // 0x20" test; as unsigned it is copied through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
}

std::filesystem::path storeFileIn(const std::filesystem::path& dataDir) {
    // Joining an empty folder would give the relative path "settings.db" in the working directory,
    // not a memory-only store.
    return dataDir.empty() ? std::filesystem::path() : dataDir / "settings.db";
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Access access) {
    if (file.empty()) return;
    std::error_code ec;
    path_ = std::filesystem::absolute(file, ec);
    if (ec) path_ = std::move(file);
    if (access == Access::ReadOnly) {
        damage_ = SettingsFile::read(path_, values_);
        // file_ stays null here, so commit() never writes; keys set later still gather in
        // unsaved_, and allSaved() then turns false with this reason.
        whyUnsaved_ = "it was opened only to be read";
        return;
    }
    file_ = SettingsFile::open(path_, values_, whyUnsaved_);
    warned_ = !file_;  // opening has already said why nothing will be saved
}

SettingsStore::SettingsStore(Engine& engine) : SettingsStore(storeFileIn(engine.config().dataDir)) {}

SettingsStore::~SettingsStore() { commit(); }

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for the other kind of value, where std::get would throw.
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.contains(key); }

void SettingsStore::setInt(std::string_view key, std::int32_t value) { write(key, value); }

void SettingsStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void SettingsStore::write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    // Without a path no key is ever noted as unsaved, so allSaved() stays true.
    if (path_.empty()) return;
    unsaved_.emplace(key);
    written_ = true;
}

void SettingsStore::save() {
    commit();
    // Keys still unsaved mean the commit was refused, and the checkpoint is skipped. A save with
    // new writes that succeeds moves fileChanges_ by two: once for the commit, once here.
    if (file_ && unsaved_.empty()) {
        file_->checkpoint();
        ++fileChanges_;
    }
}

// A disk that refused a commit is asked again only when there is something new to write.
void SettingsStore::endFrame() {
    if (written_) commit();
}

void SettingsStore::sceneUnloading() { save(); }

void SettingsStore::commit() {
    // Cleared before the outcome is known: this keeps endFrame() from retrying every frame, while
    // unsaved_ holds the keys for save() or the next write.
    written_ = false;
    if (!file_ || unsaved_.empty()) return;
    const std::string error = file_->write(values_, unsaved_);
    if (error.empty()) {
        unsaved_.clear();
        ++fileChanges_;
        return;
    }
    // Refreshed on each failure, though only the first one is logged.
    whyUnsaved_ = "cannot save to it (" + error + ")";
    if (!warned_)
        logWarning("settings store: cannot save to " + path_.string() + " (" + error +
                   "); changes are kept in memory and saved with the next commit that succeeds");
    warned_ = true;
}

std::string SettingsStore::dumpText() const {
    std::string out;
    for (const auto& [key, value] : values_) {
        appendEscaped(out, key);
        out += " = ";
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            out += std::to_string(*number);
        } else {
            out += '"';
            appendEscaped(out, std::get<std::string>(value));
            out += '"';
        }
        out += '\n';
    }
    return out;
}

SettingsStore& store() { return *engine().module<SettingsStore>(); }

SKYRAMP_MODULE(SettingsStore)

}  // namespace platform
