/*
 * Turns page address queries into command line arguments and checks both the list and the error
 * that come back. argumentsFromQuery settles the keys, the escapes and the 1 or 0 of a switch,
 * while the other values pass through unjudged to parseOptions. An address is therefore good only
 * when both steps report no error.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"
#include "app/page_address.hpp"

namespace {

using Args = std::vector<std::string>;

TEST(PageAddress, MapsEachKnownKeyOntoItsOption) {
    struct Case {
        const char* query;
        Args args;
    };
    // A switch adds its bare option for 1 and nothing for 0, while other keys add an option and a
    // value, in the query's order. Empty pieces are skipped: "?&&level=2&" gives just --level 2.
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?level=1&autopilot=1", {"--level", "1", "--autopilot"}},
        {"level=12&car=3", {"--level", "12", "--car", "3"}},
        {"?autopilot=0&car=2", {"--car", "2"}},
        {"?autopilot&level=5", {"--level", "5"}},  // a switch with no value stays off
        {"?autopilot=1&autopilot-levels=3&msaa=0", {"--autopilot", "--autopilot-levels", "3", "--msaa", "0"}},
        {"?fixed-dt=0.02&seconds=4.5&log-level=debug", {"--fixed-dt", "0.02", "--seconds", "4.5", "--log-level", "debug"}},
        {"?dump-store=1", {"--dump-store"}},
        {"?&&level=2&", {"--level", "2"}},
        {"?log-level=%64ebug", {"--log-level", "debug"}},  // escapes are decoded
    };
    for (const Case& c : cases) {
        const app::PageArguments page = app::argumentsFromQuery(c.query);
        EXPECT_EQ(page.error, "") << c.query;
        EXPECT_EQ(page.args, c.args) << c.query;
    }
}

TEST(PageAddress, NamesWhatItCannotTake) {
    // The command line knows --data-dir but an address may not set it, so putting dashes before
    // any key is not enough.
    const app::PageArguments unknown = app::argumentsFromQuery("?level=1&data-dir=/tmp");
    EXPECT_NE(unknown.error.find("unknown address option 'data-dir'"), std::string::npos) << unknown.error;
    const app::PageArguments badSwitch = app::argumentsFromQuery("?autopilot=yes");
    EXPECT_NE(badSwitch.error.find("autopilot takes 1 or 0, not 'yes'"), std::string::npos) << badSwitch.error;
}

// A value stays one argument, whatever it holds: the command line's checks judge it.
TEST(PageAddress, ValuesGoToTheOptionChecks) {
    // %20 decodes to a space, and the list must still hold two arguments. Splitting after decoding
    // would turn the rest of the value into a --data-dir option of its own.
    const app::PageArguments page = app::argumentsFromQuery("?level=1%20--data-dir%20x");
    ASSERT_EQ(page.args, (Args{"--level", "1 --data-dir x"}));
    EXPECT_NE(app::parseOptions(page.args).error, "");
    EXPECT_EQ(app::parseOptions(app::argumentsFromQuery("?level=7&car=1").args).error, "");
}

}  // namespace
