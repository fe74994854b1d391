/*
 * Builds a game's main menu in code: a top bar, a title, buttons, a scrolling strip of levels and
 * a settings panel that slides in over them. Builder's helpers rest on one another: rect creates
 * and places an object, image and label put a component on it, and the button helpers stack
 * several images and a label. Later siblings draw on top, so the order of the calls is the
 * stacking order, with shadows before faces and the settings panel after the menu. The clicks are
 * wired last, because they need the two buttons as well as the panel and its sheet to exist.
 */
#include "ui_demo_scene.hpp"

#include "platform/anim/panel_animation.hpp"
#include "platform/anim/tween_scale.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/scrollbar.hpp"
#include "platform/ui/text.hpp"

namespace uidemo {
namespace {

using namespace platform;

const Color kNavy{0.06f, 0.09f, 0.2f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kInk{0.13f, 0.16f, 0.27f, 1};
// Times 255 this is about 59, 199, 92, the colour the screenshot test counts on the Play button,
// so the two have to change together.
const Color kGreen{0.23f, 0.78f, 0.36f, 1};
const Color kBlue{0.2f, 0.52f, 0.96f, 1};
const Color kOrange{1.0f, 0.56f, 0.12f, 1};
const Color kShadow{0, 0, 0, 0.35f};

// Keeps only a reference to the scene, which must outlive the builder. The references it returns
// are to components of objects in that scene.
struct Builder {
    Scene& s;

    // One point serves as both anchors and as the pivot, so position is the offset between
    // matching points: {1, 1} with {-40, -40} puts the top right corner 40 units in from the
    // parent's. As the two anchors coincide, sizeDelta is the full size.
    RectTransform& rect(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
        GameObject& o = s.create(std::move(name), &parent.transform());
        auto& r = o.addComponent<RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = anchor;
        r.sizeDelta = size;
        r.setAnchoredPosition(position);
        return r;
    }
    // A null sprite leaves the image without one, as for the flat Backdrop. The rectangle is made
    // first, so the returned image's object can serve as a parent at once.
    Image& image(GameObject& parent, std::string name, const char* sprite, Color colour, Vec2 anchor, Vec2 position, Vec2 size) {
        auto& img = rect(parent, std::move(name), anchor, position, size).gameObject().addComponent<Image>();
        if (sprite) img.sprite = {sprite};
        img.color = colour;
        return img;
    }
    // box is the area the text is aligned in, not the size of the letters; anchor and position
    // place that box.
    Text& label(GameObject& parent, std::string name, std::string text, float size, Color colour, TextAnchor align,
                Vec2 anchor, Vec2 position, Vec2 box) {
        auto& t = rect(parent, std::move(name), anchor, position, box).gameObject().addComponent<Text>();
        t.text = std::move(text);
        t.fontSize = size;
        t.color = colour;
        t.alignment = align;
        return t;
    }
    // A pill button with a soft shadow, an optional icon on the left and a label.
    Button& button(GameObject& parent, std::string name, std::string text, const char* icon, Color colour, Vec2 anchor,
                   Vec2 position, Vec2 size, float textSize) {
        // The shadow is larger than the face and shares its anchor: shift it so it stays centred.
        const Vec2 grow(36, 36);
        // With anchor {1, 1} the shift is 0.5 * 36 = 18 both ways, so the shadow sticks out 18 on
        // every side before it drops by 10; with a centred anchor the shift is zero. It is made
        // before the face, so it draws beneath, and as a sibling it does not scale when the face
        // does.
        image(parent, name + "Shadow", "shadow", kShadow, anchor, position + (anchor - 0.5f) * grow + Vec2(0, -10), size + grow)
            .raycastTarget = false;
        Image& face = image(parent, name, "pill", colour, anchor, position, size);
        GameObject& o = face.gameObject();
        // A lighter top half gives the face some depth.
        Image& gloss = image(o, "Gloss", "pill", {1, 1, 1, 0.16f}, {0.5f, 1}, {0, -size.y * 0.06f}, {size.x - 16, size.y * 0.46f});
        // The gloss is only decoration, so it leaves the press to the face behind it.
        gloss.raycastTarget = false;
        auto& b = o.addComponent<Button>();
        // The label is centred in what the icon leaves free.
        float left = size.y * 0.3f, right = size.x - size.y * 0.3f;
        if (icon) {
            const float side = size.y * 0.52f;
            Image& i = image(o, "Icon", icon, kWhite, {0, 0.5f}, {size.y * 0.32f, 0}, {side, side});
            i.raycastTarget = false;
            // For Play, 520 x 150, the icon is 78 wide and starts at 48, so left is 126; right is
            // 520 - 45 = 475, which leaves 349 for the label. Without an icon left stays at 45 and
            // the label is centred on the whole face.
            left = size.y * 0.32f + side;
        }
        // An empty text makes no Label child at all. The check has to come before the text is
        // moved into the label.
        if (!text.empty()) {
            Text& t = label(o, "Label", std::move(text), textSize, kWhite, TextAnchor::MiddleCenter, {0, 0.5f},
                            {left, 2}, {right - left, size.y});
            t.bestFit = true;
            t.shadowColor = {0, 0, 0, 0.3f};
        }
        return b;
    }
    // A round icon-only button.
    Button& roundButton(GameObject& parent, std::string name, const char* icon, Color colour, Vec2 anchor, Vec2 position,
                        float side) {
        // The same centring as for the pill button, with 30 units of growth: Settings, anchored at
        // {1, 0.5}, has its shadow moved 15 to the right and 8 down.
        image(parent, name + "Shadow", "shadow", kShadow, anchor, position + (anchor - 0.5f) * 30.0f + Vec2(0, -8), Vec2(side + 30))
            .raycastTarget = false;
        Image& face = image(parent, name, "circle", colour, anchor, position, Vec2(side));
        // The icon is a little over half the face, about 57 units on a side of 104, and leaves the
        // press to the circle.
        image(face.gameObject(), "Icon", icon, kWhite, {0.5f, 0.5f}, {0, 0}, Vec2(side * 0.55f)).raycastTarget = false;
        return face.gameObject().addComponent<Button>();
    }
};

}  // namespace

// Expects a scene without a menu of its own. The object names chosen here form the paths, such as
// Canvas/Play/Label, by which the screenshot test and the wiring below find things.
void build(Scene& s) {
    Builder b{s};
    GameObject& canvas = s.create("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();

    // The backdrop stands in for the 3D showroom: night sky fading to a warm horizon.
    Image& sky = b.image(canvas, "Backdrop", nullptr, kNavy, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The rectangle was created with no size; stretching makes it follow the canvas at any window
    // shape.
    sky.gameObject().getComponent<RectTransform>()->stretch();
    // The backdrop covers the whole canvas and would otherwise take the presses that miss the
    // buttons.
    sky.raycastTarget = false;
    Image& glow = b.image(canvas, "Horizon", "gradient", {0.95f, 0.45f, 0.25f, 0.5f}, {0.5f, 0}, {0, 300}, {0, 600});
    RectTransform& band = *glow.gameObject().getComponent<RectTransform>();
    // Anchored to both bottom corners with a sizeDelta.x of 0, the band is as wide as the canvas.
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    // The half turn below goes about the pivot. With the pivot in the middle, 300 above the bottom
    // edge, the 600 high band covers 0 to 600 before and after it; with a pivot at its lower edge
    // it would swing down out of place.
    band.pivot = {0.5f, 0.5f};
    glow.transform().setLocalEulerAngles({0, 0, 180});  // bright at the bottom
    glow.raycastTarget = false;

    // Top bar: coins on the left, settings on the right.
    GameObject& top = b.rect(canvas, "TopBar", {0.5f, 1}, {0, -20}, {1840, 120}).gameObject();
    Image& wallet = b.image(top, "Coins", "pill", {0, 0, 0, 0.45f}, {0, 0.5f}, {0, 0}, {360, 92});
    // The coin is 100 high on a pill of 92, so it stands out by 4 above and below.
    b.image(wallet.gameObject(), "Icon", "coin", kWhite, {0, 0.5f}, {4, 0}, {100, 100});
    b.label(wallet.gameObject(), "Amount", "12,500", 50, kWhite, TextAnchor::MiddleRight, {1, 0.5f}, {-32, 2}, {240, 92});
    // The wallet is 360 wide from the bar's left end, so starting at 400 leaves a gap of 40.
    Image& hearts = b.image(top, "Lives", "pill", {0, 0, 0, 0.45f}, {0, 0.5f}, {400, 0}, {230, 92});
    b.image(hearts.gameObject(), "Icon", "heart", {1.0f, 0.33f, 0.38f, 1}, {0, 0.5f}, {18, 0}, {64, 64});
    b.label(hearts.gameObject(), "Count", "5", 50, kWhite, TextAnchor::MiddleCenter, {1, 0.5f}, {-20, 2}, {110, 92});
    // The wiring at the end looks this button up as TopBar/Settings.
    b.roundButton(top, "Settings", "gear", kBlue, {1, 0.5f}, {0, 0}, 104);

    // Title.
    Text& title = b.label(canvas, "Title", "SKYRAMP", 150, kWhite, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 300}, {1400, 200});
    title.shadowColor = {0.0f, 0.0f, 0.05f, 0.55f};
    title.shadowOffset = {0, -8};
    Text& strap = b.label(canvas, "Strapline", "Stunt driving over the clouds", 44, {1, 0.85f, 0.55f, 1},
                          TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 185}, {1400, 70});
    strap.shadowColor = {0, 0, 0, 0.4f};

    // Play, breathing gently.
    Button& play = b.button(canvas, "Play", "PLAY", "play", kGreen, {0.5f, 0.5f}, {0, 20}, {520, 150}, 72);
    // The tween sits on the face, so the gloss, icon and label grow with it while the shadow keeps
    // its size. At the peak the face is 540.8 x 156, still within the shadow's 556 x 186.
    auto& pulse = play.gameObject().addComponent<TweenScale>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.04f, 1.04f, 1};
    pulse.style = Tweener::Style::PingPong;
    pulse.method = Tweener::Method::EaseInOut;
    pulse.duration = 0.9f;
    // Real time keeps the button moving when the game's time scale is zero.
    pulse.useRealTime = true;
    // Spans x -510 to -150 from the middle, while the settings card starts at -450. The 60 units
    // left uncovered are where the screenshot test measures how far the menu is dimmed.
    b.button(canvas, "Garage", "Garage", "car", kBlue, {0.5f, 0.5f}, {-330, -150}, {360, 110}, 46);
    Button& daily = b.button(canvas, "Rewards", "Daily", "gift", kOrange, {0.5f, 0.5f}, {330, -150}, {360, 110}, 46);
    // A tilted "NEW" badge and, beside the button, the time left to the next reward as a ring.
    Image& badge = b.image(daily.gameObject(), "Badge", "pill", {0.93f, 0.23f, 0.3f, 1}, {1, 1}, {20, 26}, {120, 52});
    // The badge is placed by its top right corner, 20 right of and 26 above the button's, and
    // tilts about that corner.
    badge.transform().setLocalEulerAngles({0, 0, -12});
    badge.raycastTarget = false;
    b.label(badge.gameObject(), "Text", "NEW", 34, kWhite, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 1}, {120, 52});
    // The dark full ring goes first at the same place and size, so it shows where the bright one
    // on top is not filled.
    b.image(canvas, "RewardTrack", "ring", {0, 0, 0, 0.35f}, {0.5f, 0.5f}, {590, -150}, {96, 96});
    Image& ring = b.image(canvas, "RewardTime", "ring", {1, 0.86f, 0.2f, 1}, {0.5f, 0.5f}, {590, -150}, {96, 96});
    ring.fillMethod = FillMethod::Radial;
    // A fraction of the full circle: 0.65 leaves 0.35 of the dark track in view.
    ring.setFillAmount(0.65f);
    b.image(ring.gameObject(), "Clock", "clock", kWhite, {0.5f, 0.5f}, {0, 0}, {50, 50});

    // Level strip: a scroll area of level buttons, the first three open.
    Image& strip = b.image(canvas, "Levels", "rounded", {0, 0, 0, 0.35f}, {0.5f, 0}, {0, 40}, {1500, 230});
    // Cuts off the level buttons that reach past the strip's edges.
    strip.gameObject().addComponent<RectMask>();
    // 20 + 12 * 180 = 2180 units wide against the strip's 1500, which leaves 680 to scroll. The 12
    // has to match the loop below.
    RectTransform& content = b.rect(strip.gameObject(), "Content", {0, 0.5f}, {0, 0}, {20 + 12 * 180, 230});
    for (int i = 0; i < 12; ++i) {
        const bool open = i < 3;
        // Each button is 160 wide in a step of 180, so the gaps are 20. The last one starts at 30
        // + 11 * 180 = 2010 and ends at 2170, just inside the content.
        Image& face = b.image(content.gameObject(), "Level" + std::to_string(i + 1), "rounded", open ? kOrange : Color{0.35f, 0.4f, 0.55f, 1},
                              {0, 0.5f}, {30.0f + float(i) * 180, 12}, {160, 160});
        face.borderScale = 0.8f;
        auto& button = face.gameObject().addComponent<Button>();
        // Locked levels keep their Button but do not react to a press.
        button.interactable = open;
        if (open) {
            b.label(face.gameObject(), "Number", std::to_string(i + 1), 70, kWhite, TextAnchor::MiddleCenter, {0.5f, 0.5f},
                    {0, 10}, {160, 120});
            // Level 1 shows three bright stars, level 2 two and level 3 one; the others are dark.
            // k - 1 sets them at -40, 0 and 40 around the middle.
            for (int k = 0; k < 3; ++k)
                b.image(face.gameObject(), "Star" + std::to_string(k), "star", k < 3 - i ? Color{1, 0.86f, 0.2f, 1} : Color{0, 0, 0, 0.25f},
                        {0.5f, 0}, {float(k - 1) * 40, 14}, {38, 38});
        } else {
            b.image(face.gameObject(), "Lock", "lock", {1, 1, 1, 0.9f}, {0.5f, 0.5f}, {0, 0}, {70, 70});
        }
    }
    auto& scroll = strip.gameObject().addComponent<ScrollRect>();
    // The scroll area moves this object, which holds all the level buttons, so they travel
    // together.
    scroll.content = &content;

    // The settings panel: a dimmed backdrop that fades in and a card that slides in from the right.
    GameObject& panel = b.rect(canvas, "SettingsPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    panel.getComponent<RectTransform>()->stretch();
    // An alpha of 0.55 lets 0.45 of the menu show through, and the screenshot test wants the menu
    // beside the card below 0.6 of its brightness.
    panel.addComponent<Image>().color = {0, 0, 0.02f, 0.55f};
    auto& fade = panel.addComponent<PanelAnimation>();
    fade.fade = true;
    fade.startsOpen = false;
    fade.setDuration(0.35f);
    fade.useRealTime = true;
    // Matches startsOpen being false: the closed panel is inactive from the start, and the sheet
    // and card below are built under it while it is.
    panel.setActive(false);

    // A full-size child that carries the slide, so the card and its shadow move as one while the
    // dimmed panel behind them only fades.
    GameObject& sheet = b.rect(panel, "Sheet", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    sheet.getComponent<RectTransform>()->stretch();
    auto& slide = sheet.addComponent<PanelAnimation>();
    slide.enterFrom = slide.exitTo = PanelAnimation::Side::Right;
    slide.startsOpen = false;
    // The sheet stays active after sliding out; it is out of sight with the inactive panel above
    // it.
    slide.afterClose = PanelAnimation::AfterClose::Stay;
    // The same duration as the panel's fade. One click starts both, so they finish together.
    slide.setDuration(0.35f);
    slide.useRealTime = true;
    // 960 x 720 behind a card of 900 x 660 shows 30 units on each side, moved down by 14.
    b.image(sheet, "CardShadow", "shadow", {0, 0, 0, 0.6f}, {0.5f, 0.5f}, {0, -14}, {960, 720}).raycastTarget = false;
    // Times 255 the colour is about 247, 247, 255, which the screenshot test looks for on the
    // card.
    Image& card = b.image(sheet, "Card", "rounded", {0.97f, 0.97f, 1, 1}, {0.5f, 0.5f}, {0, 0}, {900, 660});
    GameObject& c = card.gameObject();
    Image& header = b.image(c, "Header", "rounded", kBlue, {0.5f, 1}, {0, 0}, {900, 130});
    b.label(header.gameObject(), "Title", "Settings", 64, kWhite, TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 2}, {700, 130});
    // The offset of {30, 30} from the top right corner lets the button stick out of the card by 30
    // both ways.
    b.roundButton(c, "Close", "close", {0.93f, 0.3f, 0.33f, 1}, {1, 1}, {30, 30}, 96);
    const char* rows[] = {"Sound", "Music", "Tilt steering"};
    const char* icons[] = {"sound_on", "music", "tilt"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at -190, -320 and -450, measured from the card's top edge to the top of
        // each item. The last toggle ends at -540, above the volume bar, whose top is at -660 + 48
        // + 34 = -578.
        const float y = -190 - float(i) * 130;
        b.image(c, std::string(rows[i]) + "Icon", icons[i], kInk, {0, 1}, {70, y}, {80, 80});
        b.label(c, rows[i], rows[i], 50, kInk, TextAnchor::MiddleLeft, {0, 1}, {180, y}, {420, 90});
        // The third row starts as a grey OFF, the other two as a green ON.
        Button& toggle = b.button(c, std::string(rows[i]) + "Toggle", i == 2 ? "OFF" : "ON", nullptr,
                                  i == 2 ? Color{0.6f, 0.63f, 0.7f, 1} : kGreen, {1, 1}, {-70, y}, {200, 90}, 40);
        (void)toggle;
    }
    Image& volume = b.image(c, "Volume", "pill", {0.85f, 0.87f, 0.93f, 1}, {0.5f, 0}, {0, 48}, {760, 34});
    Image& level = b.image(volume.gameObject(), "Fill", "pill", kOrange, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Created without a size and then stretched over the track, so the fill below is a share of
    // the track's width: 0.7 of 760 is 532 units.
    level.gameObject().getComponent<RectTransform>()->stretch();
    level.fillMethod = FillMethod::Horizontal;
    level.setFillAmount(0.7f);

    // Wiring: the gear opens the panel, the cross closes it; each toggles the backdrop and the sheet.
    for (Button* button : {canvas.transform().find("TopBar/Settings")->gameObject().getComponent<Button>(),
                           c.transform().find("Close")->gameObject().getComponent<Button>()}) {
        // The component and method are given as text, so renaming either would not be caught by
        // the compiler. Both calls are needed on both buttons: with only one of them the fade and
        // the slide would get out of step.
        button->onClick.add({Ref<GameObject>(&panel), "PanelAnimation", "toggle", {}});
        button->onClick.add({Ref<GameObject>(&sheet), "PanelAnimation", "toggle", {}});
    }
}

}  // namespace uidemo
