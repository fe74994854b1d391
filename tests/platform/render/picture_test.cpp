// What the picture shows for each look feature, read back from offscreen screenshots: the scene
// sky, point lights and their switch, scrolling texture offsets, glass, sun shadows, the UI
// overlay with its textures, a world drawn smaller than the screen, and the camera's culling mask.
#include <gtest/gtest.h>

#include "offscreen.hpp"
#include "platform/camera/camera.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/lens_flare.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene_sky.hpp"

namespace {

using platform::Vec3;
using Pixel = std::array<int, 4>;

// Names the object after its mesh and returns the renderer, so callers can go on to set a colour,
// a layer or a filter in the same statement.
platform::MeshRenderer& place(platform::Scene& s, const char* mesh, const char* material, Vec3 at, Vec3 scale) {
    auto& r = s.create(mesh).addComponent<platform::MeshRenderer>();
    r.mesh = {mesh};
    r.material = {material};
    r.transform().setPosition(at);
    r.transform().setLocalScale(scale);
    return r;
}

// A camera 10 m up looking straight down at the origin (+Z is up the picture).
platform::Camera& lookDown(platform::Scene& s) {
    auto& cam = s.create("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 10, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    // The component is added so that tests can change camera settings such as the culling mask.
    return cam.addComponent<platform::Camera>();
}

// Sum of the three colour channels, from 0 for black to 765 for white. The limits in the tests
// below are on this scale.
int brightness(const Pixel& p) { return p[0] + p[1] + p[2]; }

// Gives each test its own app with a 160 x 120 offscreen picture. Every call to shot() or centre()
// runs one more frame, so a change made between two calls shows in the second, and time moves on
// by a step as well.
class Picture : public ::testing::Test {
protected:
    skytest::TestApp app{skytest::offscreenConfig(160, 120)};
    skytest::Image shot(const char* name = "shot.png") { return rendertest::capture(app, name); }
    Pixel centre(const char* name = "shot.png") {
        const skytest::Image img = shot(name);
        return img.at(img.width / 2, img.height / 2);
    }
};

TEST_F(Picture, TheSceneSkyIsTheSkyDrawn) {
    app.loadBuilt([](platform::Scene& s) {
        auto& cam = s.create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setEulerAngles({-30, 0, 0});  // up at the sky
    });
    const Pixel day = centre();
    // Written straight to the settings, without a reload: the very next frame has to show it.
    platform::renderSettings().skybox = {"sky_dusk"};
    const Pixel dusk = centre();
    EXPECT_GT(day[2], day[0] + 60) << "a blue day";
    EXPECT_LT(brightness(dusk), brightness(day) - 100) << "a darker dusk";
    // Compares red over blue, dusk against day, multiplied out to stay in whole numbers. With day
    // at red 100, blue 200 and dusk at red 60, blue 50, it reads 60 x 200 = 12,000 against 100 x
    // 50 = 5,000.
    EXPECT_GT(dusk[0] * day[2], day[0] * dusk[2]) << "redder against its blue";
    platform::renderSettings().skybox = {"no_such_sky"};
    EXPECT_EQ(centre(), day) << "an unknown sky draws the day sky";
}

TEST_F(Picture, PointLightsLightWhileEnabled) {
    platform::Light* lamp = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        lookDown(s);
        auto& sky = s.create("Sky").addComponent<platform::SceneSky>();
        // With little ambient light, no fog and the sun put out below, the lamp is what decides
        // the floor's brightness.
        sky.ambientIntensity = 0.1f;
        sky.fog = false;
        place(s, "plane", "white", {0, 0, 0}, {30, 1, 30});
        lamp = &s.create("Lamp").addComponent<platform::Light>();
        lamp->transform().setPosition({0, 2, 0});
        lamp->range = 6;
    });
    platform::renderSettings().sunIntensity = 0;  // night
    const int lit = brightness(centre());
    lamp->setEnabled(false);
    const int dark = brightness(centre());
    EXPECT_GT(lit, dark + 150);
    // Guards the comparison above: the floor must be truly dim without the lamp, not merely less
    // bright.
    EXPECT_LT(dark, 150);
}

TEST_F(Picture, ATextureOffsetScrollsTheTexture) {
    platform::MeshRenderer* floor = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        lookDown(s);
        floor = &place(s, "plane", "checker", {0.5f, 0, 0.5f}, {40, 1, 40});
    });
    // A corner of four squares sits in the middle: look a few pixels into one of them, clear of
    // the edges (a software renderer enlarges a smaller picture, which softens them).
    auto square = [&] {
        const skytest::Image img = shot();
        return img.at(img.width / 2 + 4, img.height / 2 + 4);
    };
    const Pixel before = square();
    // A tile is two squares wide, so half a tile swaps the light and dark squares under the same
    // pixel.
    floor->materialInstance().textureOffset = {0.5f, 0};  // half a tile: one square over
    const Pixel moved = square();
    // The offset is replaced, not added to the last one, so this is exactly one tile from the
    // start.
    floor->materialInstance().textureOffset = {-1.0f, 0};  // a whole tile: as it was
    const Pixel whole = square();
    EXPECT_GT(std::abs(brightness(before) - brightness(moved)), 300);
    EXPECT_NEAR(brightness(whole), brightness(before), 12);
}

TEST_F(Picture, GlassShowsWhatIsBehindIt) {
    platform::MeshRenderer* pane = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        lookDown(s);
        place(s, "plane", "lamp", {0, 0, 0}, {40, 1, 40}).color = {1, 0, 0, 1};
        pane = &place(s, "box", "glass", {0, 3, 0}, {8, 0.1f, 8});
    });
    const Pixel through = centre();
    // Taking the pane away leaves the same floor under the same pixel, which shows what the glass
    // alone changed.
    pane->setEnabled(false);
    const Pixel bare = centre();
    EXPECT_EQ(bare[0], 255);
    // Both sides are bounded: too little red would mean that the pane hides the floor, too much
    // that it leaves no tint.
    EXPECT_GT(through[0], through[1] + 40) << "the red floor still shows";
    EXPECT_LT(through[0], 230) << "tinted by the glass";
}

TEST_F(Picture, TheSunCastsShadows) {
    app.loadBuilt([](platform::Scene& s) {
        lookDown(s);
        auto& sun = s.create("Sun").addComponent<platform::Light>();
        sun.kind = platform::LightType::Sun;
        // Rays pitched 60 degrees down lie 30 degrees off the vertical, hence the tan 30 in the
        // shadow's distance.
        sun.transform().setEulerAngles({60, 0, 0});  // shining forward and down
        place(s, "plane", "white", {0, 0, 0}, {40, 1, 40});
        place(s, "box", "white", {0, 3, 0}, {1.5f, 0.2f, 1.5f});
    });
    // A board 3 m up: its shadow lands 3 tan 30 = 1.7 m further along +Z, up the picture.
    const skytest::Image img = shot();
    // Row 42 lies above the centre row, 60, where the shadow falls beyond the board; row 100 is on
    // the opposite side, in open sun.
    const int shade = brightness(img.at(80, 42));
    const int open = brightness(img.at(80, 100));
    EXPECT_LT(shade, open - 200);
}

// Pushes the test's quads after the UI has filled the overlay, as a widget would.
std::vector<platform::OverlayQuad> gTestQuads;
// Pushes the same quads again on every frame for as long as the global list holds them. A test
// that fills the list has to empty it, or the quads would show up in the pictures of later tests.
class QuadFeeder : public platform::Module {
public:
    explicit QuadFeeder(platform::Engine& e) : engine_(e) {}
    void afterLateUpdate() override {
        for (const auto& q : gTestQuads) engine_.module<platform::Overlay>()->push(q);
    }

private:
    platform::Engine& engine_;
};
SKYRAMP_MODULE(QuadFeeder)  // not in the engine's list: runs after every listed module

TEST_F(Picture, TheOverlayBlendsOverTheViewAndFollowsItsTextures) {
    app.loadBuilt([](platform::Scene& s) { lookDown(s); });
    auto& overlay = *app.engine().module<platform::Overlay>();
    const int texture = overlay.addTexture(1, 1, {0, 255, 0, 255});
    platform::OverlayQuad solid;
    solid.min = {0, 0};
    solid.max = {80, 60};
    solid.texture = texture;
    platform::OverlayQuad half;
    // No texture is set here, so the quad is plain white at half opacity over the lower right
    // quarter.
    half.min = {80, 60};
    half.max = {160, 120};
    half.color = {1, 1, 1, 0.5f};
    gTestQuads = {solid, half};
    skytest::Image img = shot();
    EXPECT_EQ(img.at(10, 10), (Pixel{0, 255, 0, 255})) << "textured, top left";
    // No quad covers this point. It mirrors the blended one about the middle column, so it shows
    // what the background there looks like before blending: a value of 101 should become (101 +
    // 255) / 2 = 178.
    const Pixel underneath = img.at(10, 110);
    const Pixel blended = img.at(150, 110);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(blended[c], (underneath[c] + 255) / 2, 3);

    // The texture keeps its number, so the quad needs no change to show the new colour.
    overlay.updateTexture(texture, {255, 0, 0, 255});
    img = shot();
    EXPECT_EQ(img.at(10, 10), (Pixel{255, 0, 0, 255})) << "uploaded again after the update";
    gTestQuads.clear();
}

// A software renderer may draw the world smaller and enlarge it: the world keeps its place and
// size on the screen, and the overlay is drawn at the screen's own pixels, edges exact.
TEST_F(Picture, AWorldDrawnSmallerFillsTheScreenAndTheOverlayStaysSharp) {
    app.loadBuilt([](platform::Scene& s) {
        lookDown(s);
        place(s, "sphere", "lamp", {0, 0, 0}, {4, 4, 4}).color = {1, 0, 1, 1};
    });
    auto& renderer = *app.engine().module<platform::Renderer>();
    // Returns the left, top, right and bottom edges of the magenta pixels, all included, or a
    // right edge of -1 if there are none.
    auto magentaBox = [](const skytest::Image& img) {
        int minX = img.width, maxX = -1, minY = img.height, maxY = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (const Pixel p = img.at(x, y); p[0] > 200 && p[1] < 60 && p[2] > 200)
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                    maxY = std::max(maxY, y);
        return std::array<int, 4>{minX, minY, maxX, maxY};
    };
    // Set explicitly, so that the reference picture is full size whatever scale the renderer
    // started with.
    renderer.setRenderScale(1);
    const auto full = magentaBox(shot());
    ASSERT_GT(full[2] - full[0], 20) << "the ball is seen";

    platform::OverlayQuad bar;
    // Odd edges on purpose: at half scale 37 would fall on 18.5, so the bar can only be exact if
    // it is drawn at the screen's own resolution. The maximum is excluded, which makes column 82
    // and row 14 the last green ones.
    bar.min = {37, 5};
    bar.max = {83, 15};
    bar.texture = app.engine().module<platform::Overlay>()->addTexture(1, 1, {0, 255, 0, 255});
    gTestQuads = {bar};
    renderer.setRenderScale(0.5f);
    const skytest::Image img = shot();
    // Emptied before the checks, because a failing ASSERT leaves the test at once and the bar
    // would stay behind.
    gTestQuads.clear();
    ASSERT_EQ(img.width, 160);
    ASSERT_EQ(img.height, 120);
    const auto half = magentaBox(img);
    // One pixel of the smaller world covers two on the screen, so an edge may shift by that much.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(half[i], full[i], 2) << "edge " << i << " of the ball";
    const Pixel green{0, 255, 0, 255};
    for (const int y : {5, 10, 14}) {
        EXPECT_EQ(img.at(37, y), green);
        EXPECT_EQ(img.at(82, y), green);
        EXPECT_NE(img.at(36, y), green) << "the bar ends where it was placed";
        EXPECT_NE(img.at(83, y), green);
    }
    EXPECT_NE(img.at(60, 15), green);

    renderer.setRenderScale(0.1f);
    // The refused value changes nothing: the scale set earlier stays in force.
    EXPECT_EQ(renderer.renderScale(), 0.5f) << "a scale too small is refused";
}

TEST_F(Picture, TheCameraDrawsOnlyTheLayersOfItsMask) {
    platform::Camera* camera = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        camera = &lookDown(s);
        place(s, "plane", "lamp", {0, 0, 0}, {40, 1, 40}).gameObject().setLayer(3);
    });
    EXPECT_EQ(centre()[0], 255);
    // All bits but bit 3, so every layer except the floor's is still drawn.
    camera->cullingMask = ~(1 << 3);
    EXPECT_LT(centre()[0], 200) << "the sky shows where the floor was";
}

TEST_F(Picture, ADentedMeshIsDrawnDented) {
    platform::MeshRenderer* block = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        lookDown(s);
        block = &place(s, "box", "lamp", {0, 0, 0}, {2, 2, 2});
        block->gameObject().addComponent<platform::MeshFilter>();
    });
    const skytest::Image whole = shot();
    auto& filter = *block->gameObject().getComponent<platform::MeshFilter>();
    std::vector<Vec3> v = filter.vertices();
    // The block goes from 2 to 5 wide, so about 2.5 times as many pixels should be lit; the check
    // asks for more than twice, to leave room for the edges.
    for (Vec3& p : v) p.x *= 2.5f;  // pulled wide
    ASSERT_TRUE(filter.setVertices(v));
    const skytest::Image dented = shot();
    auto lampPixels = [](const skytest::Image& img) {
        int n = 0;
        // Each comparison adds 1 or 0, which counts the bright pixels along the middle row.
        for (int x = 0; x < img.width; ++x) n += img.at(x, img.height / 2)[1] > 240;
        return n;
    };
    EXPECT_GT(lampPixels(dented), lampPixels(whole) * 2);
}

TEST_F(Picture, FlaresAndFireGlowWhereTheyAre) {
    platform::LensFlare* flare = nullptr;
    platform::ParticleSystem* fire = nullptr;
    app.loadBuilt([&](platform::Scene& s) {
        auto& cam = s.create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 6, -8});
        cam.transform().lookAt({0, 0.5f, 0});
        place(s, "plane", "black", {0, 0, 0}, {60, 1, 60});
        // Weakens the sun, so that the two glows stand out from the ground.
        platform::renderSettings().sunIntensity = 0.2f;
        flare = &s.create("Headlight").addComponent<platform::LensFlare>();
        flare->transform().setPosition({-2, 1, 0});
        flare->transform().lookAt({0, 6, -8});  // shining at the camera
        fire = &s.create("Fire").addComponent<platform::ParticleSystem>();
        fire->effect = platform::ParticleEffect::Fire;
        fire->transform().setPosition({2, 0.2f, 0});
        // Particles leave along forward, and this turn points it up.
        fire->transform().setEulerAngles({-90, 0, 0});
    });
    // Gives the fire time to send out particles before the picture is taken.
    app.stepSeconds(0.5);
    // The flare stands left of the middle of the picture, the fire right of it, on black ground.
    auto glow = [](const skytest::Image& img, int x0, int x1) {
        // Takes the brightest pixel, since an average over the window would drown a small glow in
        // the black ground.
        int most = 0;
        for (int y = 20; y < 100; ++y)
            for (int x = x0; x < x1; ++x) most = std::max(most, brightness(img.at(x, y)));
        return most;
    };
    skytest::Image img = shot();
    const int flareOn = glow(img, 40, 75), fireOn = glow(img, 85, 120);
    flare->setEnabled(false);
    // Clears the flames at once; a plain stop would leave them in the next picture. The same two
    // windows then show the bare ground for comparison.
    fire->stop(true);
    img = shot();
    EXPECT_GT(flareOn, glow(img, 40, 75) + 250);
    EXPECT_GT(fireOn, glow(img, 85, 120) + 200);
}

}  // namespace
