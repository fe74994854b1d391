/*
 * Checks how key events turn into per-frame state: a press edge, a held state and a release edge,
 * along with typed text and the combined back key. stepWith hands over events and runs one frame,
 * and a bare app.step() runs a frame with no new events, which is how the tests show that an edge
 * has passed. Each test reads the shared input() after building its own TestApp.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "support/input_driver.hpp"

namespace {

using platform::ControllerButton;
using platform::InputEvent;
using platform::Key;
using platform::input;
using skytest::stepWith;

TEST(Keyboard, KeyDownLastsExactlyOneFrameAndHeldLastsUntilRelease) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::keyDown(Key::Space)});
    EXPECT_TRUE(input().keyDown(Key::Space));
    EXPECT_TRUE(input().key(Key::Space));
    EXPECT_FALSE(input().keyDown(Key::K));

    // Three frames without events clear the press edge but leave the key held, because only a
    // release ends that.
    app.step(3);
    EXPECT_FALSE(input().keyDown(Key::Space));
    EXPECT_TRUE(input().key(Key::Space));
    EXPECT_FALSE(input().keyUp(Key::Space));

    stepWith(app, {InputEvent::keyUp(Key::Space)});
    EXPECT_TRUE(input().keyUp(Key::Space));
    EXPECT_FALSE(input().key(Key::Space));
    app.step();
    EXPECT_FALSE(input().keyUp(Key::Space));
}

// A key changes state at most once a frame, and later changes wait their turn. Down, up, down sent
// together therefore read as pressed, released and pressed on three successive frames, then simply
// held on the fourth. Without the wait a fast tap could vanish between two frames.
TEST(Keyboard, PressAndReleaseArrivingTogetherAreSeenOnTwoFrames) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::keyDown(Key::K), InputEvent::keyUp(Key::K), InputEvent::keyDown(Key::K)});
    EXPECT_TRUE(input().keyDown(Key::K));
    app.step();
    EXPECT_TRUE(input().keyUp(Key::K));
    EXPECT_FALSE(input().keyDown(Key::K));
    app.step();
    EXPECT_TRUE(input().keyDown(Key::K));
    app.step();
    EXPECT_TRUE(input().key(Key::K));
    EXPECT_FALSE(input().keyDown(Key::K));
}

TEST(Keyboard, KeysAreFoundByTheirNamesInAnyCase) {
    const std::pair<const char*, Key> cases[] = {
        {"Space", Key::Space}, {"escape", Key::Escape}, {"F11", Key::F11}, {"k", Key::K},
        {"Left", Key::Left}, {"7", Key::Digit7}, {"RightAlt", Key::RightAlt}, {"Backspace", Key::Backspace},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(platform::keyFromName(name), key) << name;
        // Goes from key to name and back, so the names written out are also names that can be read
        // in.
        EXPECT_TRUE(platform::keyFromName(platform::keyName(key)) == key) << name;
    }
    for (const char* bad : {"", "Unknown", "Spacebar", "F13"}) EXPECT_FALSE(platform::keyFromName(bad)) << bad;
}

// The second case presses B without announcing a controller first, and the third presses Back on
// the second of two pads, so the back key is not tied to the first one.
TEST(Keyboard, BackKeyIsEscapeOrAControllersBOrBack) {
    const std::vector<InputEvent> presses[] = {
        {InputEvent::keyDown(Key::Escape)},
        {InputEvent::controllerButtonDown(ControllerButton::B)},
        {InputEvent::controllerAdded(3), InputEvent::controllerAdded(7), InputEvent::controllerButtonDown(ControllerButton::Back, 7)},
    };
    for (const auto& press : presses) {
        // A fresh app for each case keeps a key held in one from carrying over into the next.
        skytest::TestApp app;
        stepWith(app, press);
        EXPECT_TRUE(input().backKeyDown());
        app.step();
        EXPECT_FALSE(input().backKeyDown()) << "only in the frame it went down";
    }
    skytest::TestApp app;
    stepWith(app, {InputEvent::controllerButtonDown(ControllerButton::A), InputEvent::keyDown(Key::Backspace)});
    EXPECT_FALSE(input().backKeyDown());
}

TEST(Keyboard, ABackKeyPressUsedByAScreenIsGoneForTheRestOfTheFrameOnly) {
    skytest::TestApp app;
    stepWith(app, {InputEvent::keyDown(Key::Escape)});
    input().useBackKey();
    EXPECT_FALSE(input().backKeyDown());
    // The key has to be released first, because a key that is already down gives no new press
    // edge.
    stepWith(app, {InputEvent::keyUp(Key::Escape)});
    stepWith(app, {InputEvent::keyDown(Key::Escape)});
    EXPECT_TRUE(input().backKeyDown()) << "the next press is seen again";
}

TEST(Keyboard, TypedTextIsThisFramesOnly) {
    skytest::TestApp app;
    // Pieces of text arriving in one frame are joined in order. Backspace shows up as a key only
    // and does not edit the text.
    stepWith(app, {InputEvent::typed("Zoë"), InputEvent::typed(" 7"), InputEvent::keyDown(Key::Backspace)});
    EXPECT_EQ(input().text(), "Zoë 7");
    EXPECT_TRUE(input().keyDown(Key::Backspace));
    app.step();
    EXPECT_EQ(input().text(), "");
}

TEST(Keyboard, LosingFocusLetsGoOfHeldKeys) {
    skytest::TestApp app;
    // No release event is sent for the key: losing focus makes one, and it appears a frame after
    // the press so that both edges can be seen.
    stepWith(app, {InputEvent::keyDown(Key::Up), InputEvent::focusLost()});
    EXPECT_TRUE(input().keyDown(Key::Up)) << "the press is seen before focus goes";
    app.step();
    EXPECT_TRUE(input().keyUp(Key::Up));
    EXPECT_FALSE(input().key(Key::Up));
    EXPECT_EQ(input().axis("Vertical"), 0.0f);
}

}  // namespace
