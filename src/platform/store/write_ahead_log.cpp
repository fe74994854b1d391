#include "platform/store/write_ahead_log.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

// The log's layout (SQLite's file format): a 32-byte header, then frames of a 24-byte header
// and one page each. Header: magic, version, page size, checkpoint count, two salts, checksum.
// Frame header: page number, database size after a commit (0 inside a commit), the log's two
// salts, checksum. Numbers are big-endian.
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit chooses the checksum's byte order
constexpr std::uint32_t kVersion = 3007000;
constexpr std::uintmax_t kHeaderSize = 32, kFrameHeaderSize = 24;

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t littleEndian(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// SQLite's checksum of the header's first 24 bytes, as it stores it in the last 8.
bool headerChecksumHolds(const std::array<unsigned char, kHeaderSize>& h) {
    const bool big = bigEndian(h.data()) & 1;
    std::uint32_t s1 = 0, s2 = 0;
    for (size_t i = 0; i < 24; i += 8) {
        s1 += (big ? bigEndian(&h[i]) : littleEndian(&h[i])) + s2;
        s2 += (big ? bigEndian(&h[i + 4]) : littleEndian(&h[i + 4])) + s1;
    }
    return s1 == bigEndian(&h[24]) && s2 == bigEndian(&h[28]);
}

}  // namespace

WriteAheadLog WriteAheadLog::read(const std::filesystem::path& file) {
    WriteAheadLog log;
    std::error_code ec;
    log.size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return log;
    const std::uint32_t pageSize = bigEndian(&header[8]);
    log.headerIntact = (bigEndian(&header[0]) & ~1u) == kMagic && bigEndian(&header[4]) == kVersion &&
                       pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0 &&
                       headerChecksumHolds(header);
    if (!log.headerIntact) return log;

    // Frames left from before the log last started over carry other salts: they are not this log's.
    const std::uintmax_t frameSize = kFrameHeaderSize + pageSize;
    std::array<unsigned char, kFrameHeaderSize> frame{};
    std::uint32_t n = 0;
    for (std::uintmax_t at = kHeaderSize; at + frameSize <= log.size; at += frameSize) {
        ++n;
        if (!in.seekg(std::streamoff(at)) || !in.read(reinterpret_cast<char*>(frame.data()), frame.size())) break;
        const bool ours = bigEndian(&frame[8]) == bigEndian(&header[16]) && bigEndian(&frame[12]) == bigEndian(&header[20]);
        if (ours && bigEndian(&frame[4]) != 0) log.lastCommit = n;
    }
    // A killed writer leaves a whole frame, a frame header without its page, or a page cut at a
    // memory-page boundary (the kernel stops a write between pages): any other end was cut off.
    const std::uintmax_t rest = (log.size - kHeaderSize) % frameSize;
    const auto memoryPage = std::uintmax_t(::sysconf(_SC_PAGESIZE));
    log.endsInsideAFrame = rest != 0 && rest != kFrameHeaderSize && log.size % memoryPage != 0;
    return log;
}

std::string WriteAheadLog::damage(long long replayedFrames) const {
    if (size == 0) return {};
    if (size < kHeaderSize) return "its write-ahead log is cut inside its header";
    if (!headerIntact) return "the header of its write-ahead log is damaged";
    if (replayedFrames < lastCommit)
        return "its write-ahead log is damaged after frame " + std::to_string(std::max(replayedFrames, 0LL)) +
               " of the " + std::to_string(lastCommit) + " it committed";
    if (endsInsideAFrame) return "its write-ahead log was cut short";
    return {};
}

}  // namespace platform
