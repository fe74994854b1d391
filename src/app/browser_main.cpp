// The program of the browser build (instead of main.cpp): the options come from the page's
// address (page_address.hpp) on top of the page's own folders and size; the browser's animation
// frames play the run a frame at a time; after each frame whose commit changed the store, the
// data folder is copied to the browser's persistent storage; and how the run ended is written
// into the page (#outcome). The page's side is web/index.html and web/page.js.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/options.hpp"
#include "app/page_address.hpp"
#include "platform/store/settings_store.hpp"

namespace {

// The packed assets, and the data folder page.js mounted on the browser's storage.
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kDataFolder = "/data";

app::Options gOptions;  // the run keeps a reference
std::unique_ptr<app::GameRun> gRun;
std::uint64_t gPersisted = 0;  // the store's file changes already copied
bool gDrawn = false;           // a frame has been drawn

void persist() { EM_ASM(skyrampPersist()); }

void ended(const std::string& outcome, int status, const std::string& summary) {
    EM_ASM({ skyrampEnded(UTF8ToString($0), $1, UTF8ToString($2)); }, outcome.c_str(), status, summary.c_str());
}

void frame() {
    const std::optional<int> status = gRun->frame();
    if (!status) {
        if (!gDrawn) EM_ASM(skyrampFirstFrame());
        gDrawn = true;
        if (const std::uint64_t changes = platform::store().fileChanges(); changes != gPersisted) {
            gPersisted = changes;
            persist();
        }
        return;
    }
    emscripten_cancel_main_loop();
    persist();  // the last save
    const app::RunResult& result = gRun->result();
    ended(result.outcome, *status, app::summaryLine(result));
}

std::string pageQuery() { return emscripten_run_script_string("location.search"); }

// An address or an option the game cannot take: said on stderr and in the page.
int refuse(const std::string& why) {
    std::fprintf(stderr, "skyramp: %s\n", why.c_str());
    ended("error", 2, why);
    return 2;
}

}  // namespace

int main() {
    const int width = EM_ASM_INT({ return window.innerWidth; });
    const int height = EM_ASM_INT({ return window.innerHeight; });
    std::vector<std::string> args = {"--assets",  kAssetsFolder,           "--data-dir", kDataFolder,
                                     "--width",   std::to_string(width),   "--height",   std::to_string(height)};
    const app::PageArguments page = app::argumentsFromQuery(pageQuery());
    if (!page.error.empty()) return refuse(page.error);
    args.insert(args.end(), page.args.begin(), page.args.end());
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) return refuse(parsed.error);
    gOptions = std::move(parsed.options);
    gRun = std::make_unique<app::GameRun>(gOptions);
    // 0: on the browser's animation frames. Not an endless loop: main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
