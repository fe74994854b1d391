#pragma once
// One game at a time on a data folder: an advisory lock (flock) on the folder itself, so nothing
// is created beside the store and a killed game lets go at once. Private to platform/store.
#include <chrono>
#include <filesystem>

namespace platform {

class FolderLock {
public:
    enum class Kind { Exclusive, Shared };  // a game writing; a reader that must see no writes
    enum class State {
        Held,         // ours until this object goes
        HeldByOther,  // another process holds it (a running game)
        Unavailable,  // the folder cannot be opened (missing); nothing to guard
    };

    FolderLock() = default;  // holds nothing
    // Tries for up to `patience` to take the lock on `folder`.
    FolderLock(const std::filesystem::path& folder, Kind kind, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace platform
