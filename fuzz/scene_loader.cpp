// Fuzzing the asset readers: any bytes as a scene file, as one entry of a scene (the shape of a
// prefab file) and as build.json, read against the game's own assets folder so that the real
// includes and prefabs come in. Whatever the bytes, the answer is a scene or messages of one line
// each, never a crash, a sanitizer report, a leak or an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/data/build_file.hpp"
#include "platform/data/scene_loader.hpp"

namespace {

void load(platform::SceneLoader& loader, const std::string& text) {
    platform::Scene staging(false);
    (void)loader.loadText(staging, text, "fuzz.json");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The layer names of the game, as a scene sees them when the game runs.
    platform::BuildSettings build;
    if (platform::readBuildFile(SKYRAMP_FUZZ_ASSETS "/build.json", build).empty()) platform::setBuildSettings(build);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::SceneLoader loader(SKYRAMP_FUZZ_ASSETS);
    load(loader, text);
    load(loader, "{ \"objects\": [ " + text + " ] }");
    // --check-assets prints a problem a line.
    for (const std::string& problem : loader.problems())
        if (problem.find_first_of("\r\n") != std::string::npos) __builtin_trap();

    platform::BuildSettings settings;
    const std::string error = platform::readBuildText(text, "build.json", settings);
    if (error.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    return 0;
}
