// SDL's own events, pushed into its queue, come out as the same frame states as injected ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/input.hpp"
#include "platform/input/swipe_recognizer.hpp"
#include "platform/render/screen.hpp"
#include "support/test_app.hpp"

namespace {

using platform::input;

// Starts SDL's video subsystem for each test, without needing a display, so that window, key and
// touch events can go through the real queue. The helpers fill in only the fields that the tests
// rely on and leave the rest zero.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL picks its video driver during this call, so the environment variable must be set
        // before it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        platform::setScreenSize(screenBefore_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // SDL copies the event into its queue, so passing a local one is fine. It returns 1 when the
    // event was added and 0 when a filter dropped it. A failed ASSERT here leaves only this
    // helper, not the calling test.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void pushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        push(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1. The fixed ids make
    // successive calls one and the same finger.
    static void pushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 4;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }

    // Read when the fixture is constructed, before a test can resize the screen; TearDown puts it
    // back.
    platform::ScreenSize screenBefore_ = platform::screenSize();
};

TEST_F(SdlEvents, KeysTextAndQuitArriveAsInjectedOnesDo) {
    skytest::TestApp app;
    pushKey(SDL_KEYDOWN, SDLK_k);
    pushKey(SDL_KEYDOWN, SDLK_k, 1);  // auto-repeat
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    push(text);
    app.step();
    EXPECT_TRUE(input().keyDown(platform::Key::K));
    EXPECT_EQ(input().text(), "é");
    app.step();
    EXPECT_FALSE(input().keyDown(platform::Key::K)) << "a repeat is no new press";
    EXPECT_TRUE(input().key(platform::Key::K));

    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    app.step();
    EXPECT_TRUE(input().backKeyDown()) << "the phone's back button";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    app.step();
    EXPECT_TRUE(app.engine().quitRequested());
}

TEST_F(SdlEvents, FingersAreScaledToTheScreenAndTheMouseTheyFakeIsIgnored) {
    skytest::TestApp app;
    // Sets a size that makes the scaling easy to check: a finger at (0.5, 0.5) lands on (500,
    // 250).
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1000;
    resize.window.data2 = 500;
    push(resize);
    app.step();
    ASSERT_EQ(platform::screenSize().width, 1000);

    std::vector<std::string> swipes;
    const auto id = platform::swipeRecognizer().subscribe(
        {.onSwipeEnd = [&](const platform::Swipe& s) { swipes.emplace_back(s.directionName()); }});
    pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    // SDL can produce mouse events from touches and marks them with SDL_TOUCH_MOUSEID. Counting
    // this one would make a second touch out of the same finger.
    SDL_Event fakeMouse{};
    fakeMouse.type = SDL_MOUSEBUTTONDOWN;
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    push(fakeMouse);
    app.step();
    ASSERT_EQ(input().touchCount(), 1) << "one finger, not a finger and a mouse";
    EXPECT_EQ(input().touches()[0].position, platform::Vec2(500, 250));
    // From 0.5 to 0.2 of a height of 500 is 150 pixels upwards, and the lift at 0.1 makes it 200.
    pushFinger(SDL_FINGERMOTION, 0.5f, 0.2f);
    app.step();
    pushFinger(SDL_FINGERUP, 0.5f, 0.1f);
    app.step();
    EXPECT_EQ(swipes, std::vector<std::string>{"Up"});
    // The callback writes to the local swipes vector, so it has to be removed before that goes out
    // of scope.
    platform::swipeRecognizer().unsubscribe(id);
}

}  // namespace
