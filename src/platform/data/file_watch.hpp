#pragma once
// Notices that files changed: remembers each watched file's size and write time as they were when
// it was watched, and tells which one differs now (rewritten, removed, or made where it was
// missing). A look costs a stat a file, so callers look a few times a second, not every frame.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace platform {

class FileWatch {
public:
    // Watched files are paths inside this folder.
    explicit FileWatch(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // From now on watches exactly these files, as they are now.
    void watch(const std::set<std::string>& files);
    [[nodiscard]] size_t size() const { return files_.size(); }

    // The first watched file (in name order) that is not as it was; "" when none changed.
    [[nodiscard]] std::string firstChanged() const;

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    [[nodiscard]] Stamp stampOf(const std::string& file) const;

    std::filesystem::path folder_;
    std::map<std::string, Stamp> files_;
};

}  // namespace platform
