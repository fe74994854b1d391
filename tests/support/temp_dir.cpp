/*
 * Creates a uniquely named folder under the system's temp path and deletes it on destruction.
 */
#include "support/temp_dir.hpp"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace skytest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyramp-tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process that ended early may have left a folder with the same id and number.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Deleting the entries needs write access to the folder, which a test may have taken away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace skytest
