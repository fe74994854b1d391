// Noticing that watched files changed: rewritten, removed, made where they were missing.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "platform/data/file_watch.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Puts three paths on watch in a fresh folder, one of them missing, applies a single change and
// compares the first path reported as changed with the expected one, where "" stands for none.
// Each round then watches the same paths again and expects no difference, so the second call must
// replace what the first one remembered. Since the folder is new for each case, no change carries
// over into the next.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(FileWatch, TellsWhichWatchedFileIsNoLongerAsItWas) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir)> change;
        const char* changed;
    };
    const Case cases[] = {
        {"nothing touched", [](const fs::path&) {}, ""},
        {"rewritten at another size", [](const fs::path& d) { write(d / "layouts/a.json", "{ \"objects\": [1] }"); }, "layouts/a.json"},
        {"rewritten at the same size, later",
         [](const fs::path& d) {
             write(d / "prefabs/p.json", "{ \"b\": 2 }");
             // The new text is exactly as long as the old one, so size cannot tell them apart.
             // Moving the time on by a second keeps the case from depending on how finely the file
             // system stamps two quick writes.
             fs::last_write_time(d / "prefabs/p.json", fs::last_write_time(d / "prefabs/p.json") + std::chrono::seconds(1));
         },
         "prefabs/p.json"},
        {"removed", [](const fs::path& d) { fs::remove(d / "layouts/a.json"); }, "layouts/a.json"},
        {"made where it was missing", [](const fs::path& d) { write(d / "missing.json", "{}"); }, "missing.json"},
        {"a file not watched", [](const fs::path& d) { write(d / "other.json", "{}"); }, ""},
    };
    for (const Case& c : cases) {
        skytest::TempDir dir;
        write(dir / "layouts/a.json", "{ \"objects\": [] }");
        write(dir / "prefabs/p.json", "{ \"a\": 1 }");
        platform::FileWatch watch(dir.path());
        watch.watch({"layouts/a.json", "prefabs/p.json", "missing.json"});
        c.change(dir.path());
        EXPECT_EQ(watch.firstChanged(), c.changed) << c.what;
        // Watching again takes the files as they are now.
        watch.watch({"layouts/a.json", "prefabs/p.json", "missing.json"});
        EXPECT_EQ(watch.firstChanged(), "") << c.what;
    }
}

}  // namespace
