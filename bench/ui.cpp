// Cost of the UI per frame: laying out and filling the overlay for a level-select screen of
// 90 buttons (image, label, lock icon each) plus a panel of text; a hit test at a point; and the
// one-time drawing of the built-in sprites.
#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/sprite_drawings.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/ui_builder.hpp"

namespace {

using namespace platform;

void buildLevelSelect(Scene& s) {
    GameObject& canvas = skytest::addCanvas(s);
    for (int i = 0; i < 90; ++i) {
        Button& b = skytest::addButton(s, canvas, std::to_string(i + 1), {float(i % 15 - 7) * 120, float(i / 15 - 3) * 140},
                                       {100, 110});
        GameObject& lock = skytest::addRect(s, b.gameObject(), "lock", {0, 0}, {60, 60}).gameObject();
        lock.addComponent<Image>().sprite = {"lock"};
        b.interactable = i % 3 == 0;
    }
    Text& info = skytest::addRect(s, canvas, "Info", {0, 450}, {1600, 120}).gameObject().addComponent<Text>();
    info.text = "Pick a level: thirty per mode, three modes, coins and clocks on the way";
    info.fontSize = 48;
}

void layoutAndPaint(benchmark::State& state) {
    setScreenSize({1920, 1080});
    skytest::TestApp app;
    app.loadBuilt(buildLevelSelect);
    app.step();  // glyphs and sprites made
    UiSystem& ui = *engine().module<UiSystem>();
    for (auto _ : state) {
        ui.afterLateUpdate();
        benchmark::DoNotOptimize(engine().module<Overlay>()->quads().data());
    }
    state.SetLabel(std::to_string(engine().module<Overlay>()->quads().size()) + " quads");
}
BENCHMARK(layoutAndPaint)->Unit(benchmark::kMicrosecond);

void hitTest(benchmark::State& state) {
    setScreenSize({1920, 1080});
    skytest::TestApp app;
    app.loadBuilt(buildLevelSelect);
    UiSystem& ui = *engine().module<UiSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.hitTest({700, 600}));
}
BENCHMARK(hitTest)->Unit(benchmark::kMicrosecond);

void drawBuiltinSprites(benchmark::State& state) {
    // What the first frame of a run pays once: every sprite drawn into its 128-pixel cell.
    for (auto _ : state)
        for (const internal::SpriteDrawing& d : internal::spriteDrawings()) {
            if (!d.draw) continue;
            internal::SpriteCell cell(128);
            d.draw(cell);
            benchmark::DoNotOptimize(cell.at(64, 64));
        }
}
BENCHMARK(drawBuiltinSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
