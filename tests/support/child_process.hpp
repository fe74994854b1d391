#pragma once
// Runs part of a test in a forked copy of the test process, for what must not touch the test
// runner itself: a process limit, another user id, a kill. Assertions inside the body report
// as usual (their messages print from the child); the child's exit status says whether any failed.
#include <filesystem>
#include <functional>

namespace skytest {

// Runs `body` in a child process and waits for it. True when the child exited normally with no
// failed assertion (a child still running after two minutes is ended and counts as failed).
bool runInChild(const std::function<void()>& body);

// runInChild for a child that may not write into `dir`: an ordinary user when the tests run as
// root (root writes through any permission), else with the folder made read-only (and made
// writable again afterwards).
bool runWithoutWriteAccess(const std::filesystem::path& dir, const std::function<void()>& body);

}  // namespace skytest
