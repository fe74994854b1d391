/*
 * Stores a stamp of each watched file and compares it with a fresh one on request; a file that
 * cannot be queried stamps as missing, and a change is reported again until watch() takes new
 * stamps.
 */
#include "platform/data/file_watch.hpp"

namespace platform {

void FileWatch::watch(const std::set<std::string>& files) {
    files_.clear();
    for (const std::string& file : files) files_.emplace(file, stampOf(file));
}

std::string FileWatch::firstChanged() const {
    for (const auto& [file, stamp] : files_)
        if (stampOf(file) != stamp) return file;
    return {};
}

FileWatch::Stamp FileWatch::stampOf(const std::string& file) const {
    std::error_code ec;
    const std::filesystem::path path = folder_ / file;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    return {true, size, written};
}

}  // namespace platform
