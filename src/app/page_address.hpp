#pragma once
// The browser page's address options, the command line's where they make sense:
// ?level=N&car=I&autopilot=1 is --level N --car I --autopilot. Each value stays one argument, so
// the command line's own checks judge it; an address key that is not listed is an error.
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct PageArguments {
    std::vector<std::string> args;  // command-line arguments, in the address's order
    std::string error;              // "" when every key was known
};

// `query` is the part after '?' (a leading '?' is skipped). Keys: level, car, autopilot (1 on,
// 0 off), autopilot-levels, msaa, seconds, fixed-dt, log-level, dump-store (1: print the store).
[[nodiscard]] PageArguments argumentsFromQuery(std::string_view query);

}  // namespace app
