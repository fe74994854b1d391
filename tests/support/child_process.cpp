#include "support/child_process.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace skytest {
namespace {
constexpr unsigned kChildSeconds = 120;

// Failed assertions of the running test so far (a child starts with its parent's).
int failedAssertions() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    int failed = 0;
    for (int i = 0; test && i < test->result()->total_part_count(); ++i)
        failed += test->result()->GetTestPartResult(i).failed();
    return failed;
}
}  // namespace

bool runInChild(const std::function<void()>& body) {
    std::fflush(nullptr);  // nothing buffered may print twice
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // A child that hangs dies of the alarm, and the test fails instead of hanging CI.
        ::alarm(kChildSeconds);
        const int failedBefore = failedAssertions();
        body();
        std::fflush(nullptr);
        ::_exit(failedAssertions() == failedBefore ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool runWithoutWriteAccess(const std::filesystem::path& dir, const std::function<void()>& body) {
    namespace fs = std::filesystem;
    const bool ok = runInChild([&] {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            ASSERT_EQ(::setgid(kNobody), 0);
            ASSERT_EQ(::setuid(kNobody), 0);
        } else {
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        }
        ASSERT_NE(::access(dir.c_str(), W_OK), 0);
        body();
    });
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    return ok;
}

}  // namespace skytest
