// The command line: good values parse, anything else is one line naming the option.
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace {

// An option's value may be the next argument or follow an '=' in the same one, and both forms can
// be mixed in one call. --headless is a switch and takes neither.
TEST(Options, ParsesValuesInBothSpellings) {
    const auto r = app::parseOptions({"--headless", "--seconds", "5", "--frames=10", "--fixed-dt", "0.02",
                                      "--data-dir", "/tmp/x", "--log-level=debug", "--timeout", "90"});
    // Stops the test on a parse error, since the lines below dereference values that are only
    // there once their option was taken.
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(*r.options.timeout, 90.0);
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 5.0);
    EXPECT_EQ(*r.options.frames, 10);
    EXPECT_DOUBLE_EQ(*r.options.fixedDt, 0.02);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.logLevel, platform::LogLevel::Debug);
}

TEST(Options, WindowSizeFullScreenAndSmoothing) {
    const auto plain = app::parseOptions({});
    EXPECT_EQ(plain.options.width, 1280);
    EXPECT_EQ(plain.options.height, 720);
    EXPECT_FALSE(plain.options.fullscreen);
    EXPECT_EQ(plain.options.msaa, std::nullopt) << "the renderer's default";
    const auto r = app::parseOptions({"--width", "800", "--height=480", "--fullscreen", "--msaa", "0"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 480);
    EXPECT_TRUE(r.options.fullscreen);
    // An explicit 0 has to stay distinct from the nullopt of an option that was not given.
    EXPECT_EQ(r.options.msaa, 0);
    EXPECT_EQ(app::parseOptions({"--render-scale", "0.5"}).options.renderScale, 0.5);
}

TEST(Options, BadInputNamesTheOption) {
    // Each row is one command line to refuse and the text its error has to hold. "2.5" must not be
    // cut to 2 frames, and 99999999999999999999 is past the largest 64-bit integer, so it must not
    // wrap. The nan rows matter because nan compares false with both ends of a range, so a check
    // for "too small or too large" alone lets it through.
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--headless=yes"}, "--headless"},
        {{"--width", "0"}, "--width"},
        {{"--height", "99999"}, "--height"},
        {{"--width", "wide"}, "--width"},
        {{"--msaa", "3"}, "--msaa"},
        {{"--render-scale", "0.1"}, "--render-scale"},
        {{"--render-scale", "nan"}, "--render-scale"},
        // Steps too small to be steps, and numbers that are no numbers.
        {{"--fixed-dt", "1e-310"}, "--fixed-dt"},
        {{"--fixed-dt", "0.00001"}, "--fixed-dt"},
        {{"--fixed-dt", "nan"}, "--fixed-dt"},
        {{"--fixed-dt", "inf"}, "--fixed-dt"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--seconds", "-inf"}, "--seconds"},
        {{"--screenshot-at", "nan:x.png"}, "--screenshot-at"},
        {{"--screenshot-at", "1e99:x.png"}, "--screenshot-at"},
        {{"--timeout", "0"}, "--timeout"},
        {{"--timeout", "nan"}, "--timeout"},
        {{"--timeout", "1e9"}, "--timeout"},
        {{"--frames", "99999999999999999999"}, "--frames"},
    };
    for (const auto& c : cases) {
        const auto r = app::parseOptions(c.args);
        // A successful parse leaves the error empty, so this also fails when a bad value is
        // accepted.
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
