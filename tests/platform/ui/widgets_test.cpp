// Widgets: image fills, labels (UTF-8, wrapping, fitting), the input field.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/data/asset_catalog.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/sprites.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/utf8.hpp"
#include "support/input_driver.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;
using platform::InputEvent;

// Tests here find a widget's output by its colour alone, so each drawn widget gets a colour of its
// own. Two widgets sharing a colour in one scene would have their quads counted together.
class Widgets : public ::testing::Test {
protected:
    // At this size the middle of the screen is (960, 540), and the expected pixel positions below
    // are worked out from that point. The size outlives a single test, so TearDown sets another
    // one for whatever runs next.
    void SetUp() override { setScreenSize({1920, 1080}); }
    void TearDown() override { setScreenSize({1280, 720}); }
    // Quads of the given colour in the last frame's overlay.
    std::vector<OverlayQuad> quadsOf(Color c) {
        // The quads are copied, so a result stays usable after the next step draws a new frame.
        // The colour must match exactly, which works because the tests pass back the same value
        // they gave the widget.
        std::vector<OverlayQuad> out;
        for (const OverlayQuad& q : engine().module<Overlay>()->quads())
            if (q.color == c) out.push_back(q);
        return out;
    }
    skytest::TestApp app;
};

TEST_F(Widgets, FillAmountIsClampedAndCutsTheImage) {
    Image* bar = nullptr;
    app.loadBuilt([&](Scene& s) {
        bar = &skytest::addRect(s, skytest::addCanvas(s), "Bar", {0, 0}, {400, 40}).gameObject().addComponent<Image>();
        bar->color = {0, 1, 0, 1};
        bar->fillMethod = FillMethod::Horizontal;
    });
    // 0.95 plus 0.1 would be 1.05, so the second call has to clamp at the top, as -3 does at the
    // bottom.
    bar->setFillAmount(0.95f);
    bar->setFillAmount(bar->fillAmount() + 0.1f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);  // adding to a full bar leaves it at exactly 1
    bar->setFillAmount(-3);
    EXPECT_EQ(bar->fillAmount(), 0.0f);

    bar->setFillAmount(0.25f);
    app.step();
    auto quads = quadsOf(bar->color);
    ASSERT_EQ(quads.size(), 1u);
    // The bar is 400 wide and centred on 960, so it spans 760 to 1160. A quarter of it is 100
    // pixels, kept at the left end: 760 to 860.
    EXPECT_NEAR(quads[0].min.x, 760, 0.01f);
    EXPECT_NEAR(quads[0].max.x, 860, 0.01f);

    // A quarter of a radial fill is one wedge per 45 degrees of sweep from twelve o'clock:
    // the wedges' corners stay in the top right quarter.
    bar->fillMethod = FillMethod::Radial;
    app.step();
    quads = quadsOf(bar->color);
    // A quarter of 360 degrees is 90, which makes two wedges of 45.
    ASSERT_EQ(quads.size(), 2u);
    for (const OverlayQuad& q : quads) {
        ASSERT_TRUE(q.freeform);
        for (const Vec2& c : q.corners) {
            // Screen y grows downwards, so the top right quarter is x from 960 up and y from 540
            // down to 0. The small margin absorbs rounding in the computed corners.
            EXPECT_GE(c.x, 960 - 0.01f);
            EXPECT_LE(c.y, 540 + 0.01f);
        }
    }
}

TEST_F(Widgets, SlicedSpritesKeepTheirCornersAndIconsTheirShape) {
    Image* panel = nullptr;
    Image* icon = nullptr;
    app.loadBuilt([&](Scene& s) {
        GameObject& canvas = skytest::addCanvas(s);
        panel = &skytest::addRect(s, canvas, "Panel", {0, 0}, {600, 300}).gameObject().addComponent<Image>();
        panel->sprite = {"rounded"};
        panel->color = {1, 0, 0, 1};
        icon = &skytest::addRect(s, canvas, "Icon", {0, 0}, {300, 100}).gameObject().addComponent<Image>();
        icon->sprite = {"heart"};
        icon->preserveAspect = true;
        icon->color = {0, 0, 1, 1};
    });
    app.step();
    const auto slices = quadsOf(panel->color);
    // A sliced sprite is drawn as a grid of three by three quads: four corners, four edges and the
    // middle.
    ASSERT_EQ(slices.size(), 9u);
    EXPECT_NEAR(slices[0].max.x - slices[0].min.x, 24, 0.01f);  // the corner keeps its size
    const auto hearts = quadsOf(icon->color);
    ASSERT_EQ(hearts.size(), 1u);
    // The box is 300 by 100. With its aspect kept, the heart is limited by the height and comes
    // out 100 wide instead of stretching to 300.
    EXPECT_NEAR(hearts[0].max.x - hearts[0].min.x, 100, 0.01f);

    EXPECT_TRUE(isAssetName(AssetKind::Sprite, "pedal_gas"));
    EXPECT_FALSE(isAssetName(AssetKind::Sprite, "no_such_icon"));
    EXPECT_GE(assetNames(AssetKind::Sprite).size(), 40u);
}

TEST_F(Widgets, MalformedUtf8ShowsReplacementCharacters) {
    // Truncated, overlong, a surrogate and a stray continuation byte: each becomes U+FFFD.
    const std::u32string decoded = decodeUtf8("A\xE2\x82" "B\xC0\xAF" "C\xED\xA0\x80" "D\x80" "\xC3\xA9");
    // There is one mark for each bad byte, not one for each bad sequence: two for E2 82, two for
    // C0 AF, three for ED A0 80 and one for the lone 80. The valid pair C3 A9 at the end still
    // decodes, so the decoder finds its place again after an error.
    const std::u32string expected = {U'A', kReplacementChar, kReplacementChar, U'B', kReplacementChar, kReplacementChar, U'C',
                                     kReplacementChar, kReplacementChar, kReplacementChar, U'D', kReplacementChar, U'\u00E9'};
    EXPECT_EQ(decoded, expected);

    Text* label = nullptr;
    app.loadBuilt([&](Scene& s) {
        label = &skytest::addRect(s, skytest::addCanvas(s), "Label", {0, 0}, {800, 100}).gameObject().addComponent<Text>();
        label->color = {1, 1, 0, 1};
        // The bytes FF and FE can't occur in valid UTF-8, so each turns into a replacement mark.
        label->text = "Coins \xFF\xFE 250";
    });
    app.step();
    // Glyph quads depend on the font, so a font that failed to load stops the test here instead of
    // showing up as a puzzling count below.
    ASSERT_TRUE(Font::ui().loaded());
    // "Coins", two replacement marks and "250": every one drawn, the spaces not.
    EXPECT_EQ(quadsOf(label->color).size(), 10u);
}

// The layout is computed directly from a Text and a box, with no scene and no frame drawn. The
// same Text is reused, so settings carry over from one part to the next.
TEST_F(Widgets, LabelsWrapAlignAndShrinkToFit) {
    Text text;
    text.fontSize = 50;
    text.text = "Level complete well done";
    // The box starts at the origin, so pen positions compare directly with its edges: 0 on the
    // left and 400 on the right.
    const UiRect box{{0, 0}, {400, 300}};
    text.alignment = TextAnchor::UpperLeft;
    const TextLayout wrapped = layoutText(text, box);
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_LE(wrapped.extent.x, 400);
    EXPECT_NEAR(wrapped.glyphs.front().pen.x, 0, 0.01f);

    text.alignment = TextAnchor::MiddleRight;
    text.text = "99";
    const TextLayout right = layoutText(text, box);
    EXPECT_EQ(right.lines, 1);
    // A glyph's pen marks where it starts, so its advance at size 50 is added to reach the point
    // where the text ends.
    EXPECT_NEAR(right.glyphs.back().pen.x + Font::ui().advance(right.glyphs.back().glyph, 50), 400, 0.5f);

    // Without wrapping the text can't gain room by adding lines, so the font size has to drop from
    // 50, with 10 as its floor.
    text.wrap = false;
    text.bestFit = true;
    text.minFontSize = 10;
    text.text = "A much longer label than fits";
    const TextLayout fitted = layoutText(text, box);
    EXPECT_LT(fitted.fontSize, 50);
    EXPECT_TRUE(fitted.fits);
}

TEST_F(Widgets, TheInputFieldTakesTypedTextUpToItsLimit) {
    InputField* field = nullptr;
    skytest::CallRecorder* recorder = nullptr;
    app.loadBuilt([&](Scene& s) {
        recorder = &s.create("Recorder").addComponent<skytest::CallRecorder>();
        GameObject& box = skytest::addRect(s, skytest::addCanvas(s), "Name", {0, 0}, {600, 100}).gameObject();
        box.addComponent<Image>();
        field = &box.addComponent<InputField>();
        field->characterLimit = 8;
        field->onValueChanged.add(skytest::callTo(*recorder, "changed"));
        field->textComponent = &skytest::addRect(s, box, "Text", {0, 0}, {560, 80}).gameObject().addComponent<Text>();
    });
    skytest::stepWith(app, {InputEvent::typed("ignored")});  // not editing yet
    // The field is centred on the screen, so this click lands on it and starts editing.
    skytest::clickMouse(app, {960, 540});
    ASSERT_TRUE(field->isEditing());
    skytest::stepWith(app, {InputEvent::typed("Zo\xC3\xAB\t")});  // a tab is not part of a name
    skytest::stepWith(app, {InputEvent::typed("Racer42")});
    EXPECT_EQ(field->text, "Zo\xC3\xAB" "Racer");  // eight code points
    skytest::pressKey(app, Key::Backspace);
    EXPECT_EQ(field->text, "Zo\xC3\xAB" "Race");
    skytest::pressKey(app, Key::Enter);
    EXPECT_FALSE(field->isEditing());
    // One call for each change: the two typed texts and the backspace. Neither the text typed
    // before editing nor Enter adds one.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"changed", "changed", "changed"}));
    EXPECT_EQ(field->textComponent->text, field->text);  // no caret once editing ends
}

}  // namespace
