// Keyboard and gamepad focus: every button of a menu can be reached and pressed without a mouse.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/input_driver.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;
using platform::InputEvent;

class Focus : public ::testing::Test {
protected:
    void SetUp() override {
        app.loadBuilt([&](Scene& s) {
            setScreenSize({1920, 1080});
            recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
            canvas = &skytest::addCanvas(s);
            // A level grid of 3 x 3, a back button off to the upper left, a wide play button below.
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    skytest::addButton(s, *canvas, "L" + std::to_string(row * 3 + col + 1),
                                       {float(col - 1) * 260, float(1 - row) * 200}, {220, 160}, recorder);
            skytest::addButton(s, *canvas, "Back", {-800, 420}, {160, 120}, recorder);
            skytest::addButton(s, *canvas, "Play", {120, -400}, {600, 140}, recorder);
        });
    }
    void TearDown() override { setScreenSize({1280, 720}); }

    std::string focusedName() {
        Selectable* f = ui().focused();
        return f ? f->gameObject().name() : "";
    }

    skytest::TestApp app;
    skytest::CallRecorder* recorder = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(Focus, ArrowsReachEveryButtonAndEnterPressesIt) {
    // The first arrow press takes the top left button.
    skytest::pressKey(app, Key::Down);
    EXPECT_EQ(focusedName(), "Back");
    std::set<std::string> seen{focusedName()};
    // A walk over the menu: down into the grid, along its rows, down to Play and back up.
    const Key walk[] = {Key::Down, Key::Right, Key::Right, Key::Right, Key::Down, Key::Left, Key::Left,
                        Key::Down, Key::Right, Key::Right, Key::Down, Key::Up, Key::Left, Key::Left};
    for (Key k : walk) {
        skytest::pressKey(app, k);
        seen.insert(focusedName());
    }
    EXPECT_EQ(seen.size(), 11u) << "reached " << seen.size() << " of the 11 buttons";
    skytest::pressKey(app, Key::Enter);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{focusedName()}));
}

TEST_F(Focus, TheGamepadDpadAndAWorkTheSame) {
    skytest::stepWith(app, {InputEvent::controllerAdded(0)});
    const auto tap = [&](ControllerButton b) {
        skytest::stepWith(app, {InputEvent::controllerButtonDown(b)});
        skytest::stepWith(app, {InputEvent::controllerButtonUp(b)});
    };
    tap(ControllerButton::DpadRight);
    tap(ControllerButton::DpadDown);  // Back -> the grid's first row
    tap(ControllerButton::DpadRight);
    EXPECT_EQ(focusedName(), "L2");
    tap(ControllerButton::A);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"L2"}));
}

TEST_F(Focus, CoveredDisabledAndHiddenButtonsAreSkipped) {
    Scene& s = app.scene();
    canvas->transform().find("L5")->gameObject().getComponent<Button>()->interactable = false;
    canvas->transform().find("L6")->gameObject().setActive(false);
    // A modal dialog over the lower part: only its own button is reachable there.
    GameObject& dialog = skytest::addRect(s, *canvas, "Dialog", {0, -300}, {1920, 480}).gameObject();
    dialog.addComponent<Image>().color = {0, 0, 0, 0.7f};
    skytest::addButton(s, dialog, "Ok", {0, 0}, {300, 120}, recorder);
    std::set<std::string> names;
    for (Selectable* sel : ui().reachableSelectables()) names.insert(sel->gameObject().name());
    EXPECT_EQ(names, (std::set<std::string>{"Back", "L1", "L2", "L3", "L4", "Ok"}));
}

TEST_F(Focus, AScreensDefaultButtonTakesTheFirstKeyAndEnterPressesIt) {
    Button& play = *canvas->transform().find("Play")->gameObject().getComponent<Button>();
    play.defaultFocus = true;
    // Enter on a fresh screen presses its default without an arrow first.
    skytest::pressKey(app, Key::Enter);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(focusedName(), "Play");

    // The screen goes and another comes with its own default: the first arrow starts there.
    play.gameObject().setActive(false);
    canvas->transform().find("L5")->gameObject().getComponent<Button>()->defaultFocus = true;
    skytest::pressKey(app, Key::Up);
    EXPECT_EQ(focusedName(), "L5");
    skytest::pressKey(app, Key::Up);
    EXPECT_EQ(focusedName(), "L2") << "from there the arrows move as usual";
}

// Reads the back key as a game component would, after the UI has had its turn.
class BackKeyReader : public Component {
public:
    int presses = 0;
    void update() override { presses += input().backKeyDown(); }
    static void describe(Describe<BackKeyReader>&) {}
};
SKYRAMP_COMPONENT(BackKeyReader)

TEST_F(Focus, TheBackKeyEndsAnEditThenPressesTheFrontDialogsWayOutThenReachesTheGame) {
    Scene& s = app.scene();
    auto& reader = s.create("Reader").addComponent<BackKeyReader>();
    auto& field = skytest::addRect(s, *canvas, "Name", {600, 420}, {400, 100}).gameObject().addComponent<InputField>();
    canvas->transform().find("Back")->gameObject().getComponent<Button>()->backKey = true;
    GameObject& dialog = skytest::addRect(s, *canvas, "Dialog", {0, 0}, {900, 600}).gameObject();
    dialog.addComponent<Image>();
    skytest::addButton(s, dialog, "Close", {0, -200}, {300, 120}, recorder).backKey = true;
    dialog.setActive(false);
    app.step();

    field.click();
    skytest::pressKey(app, Key::Escape);
    EXPECT_FALSE(field.isEditing());
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(reader.presses, 0) << "one press ends the edit and nothing more";

    dialog.setActive(true);
    skytest::pressKey(app, Key::Escape);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Close"})) << "the dialog in front, not the screen's way out";
    dialog.setActive(false);
    skytest::stepWith(app, {InputEvent::controllerAdded(0)});
    skytest::stepWith(app, {InputEvent::controllerButtonDown(ControllerButton::B)});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Close", "Back"}));
    EXPECT_EQ(reader.presses, 0);

    canvas->transform().find("Back")->gameObject().setActive(false);
    skytest::pressKey(app, Key::Escape);
    EXPECT_EQ(reader.presses, 1) << "with no way out on screen the game answers it";
}

}  // namespace
