// The skyramp executable: parse the command line and run the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/options.hpp"

// An error is looked at before help and version, so a command line with a bad option prints only
// the error and ends with status 2; otherwise the status is 0 or what runApp returns.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyramp: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("skyramp %s\n", SKYRAMP_VERSION);
        return 0;
    }
    return app::runApp(parsed.options);
}
