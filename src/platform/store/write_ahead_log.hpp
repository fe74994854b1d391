#pragma once
// What a SQLite write-ahead log holds, read from its bytes before SQLite replays it. SQLite
// replays the log up to the first frame it cannot trust and quietly drops the rest; comparing
// the commits written here with what it replayed tells a damaged log from a clean one.
// Private to platform/store.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct WriteAheadLog {
    std::uintmax_t size = 0;       // bytes; 0 when there is no log
    bool headerIntact = false;     // magic, version, page size and header checksum all hold
    std::uint32_t lastCommit = 0;  // the last frame (counted from 1) that ends a commit of this log
    bool endsInsideAFrame = false; // its end falls where neither a kill nor a full write leaves it

    // Reads the log at `file` (missing: an empty log).
    [[nodiscard]] static WriteAheadLog read(const std::filesystem::path& file);
    // Why the log lost commits when SQLite replayed `replayedFrames` of it; "" when it lost none.
    [[nodiscard]] std::string damage(long long replayedFrames) const;
};

}  // namespace platform
