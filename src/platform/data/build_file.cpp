/*
 * Reads the build settings from JSON and checks them as it goes, stopping at the first problem.
 * Each section reader returns an empty string or a message that gives the place inside the
 * document, and readBuildText puts the file name in front. Sections are read into a local
 * BuildSettings that reaches the caller only when all of them succeed, so a failed read leaves the
 * caller's settings as they were.
 */
#include "platform/data/build_file.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/json_text.hpp"
#include "platform/data/text_file.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;

// A scene name becomes the file scenes/<name>.json, so it is a plain word.
bool isSceneName(const std::string& s) {
    // With neither '.' nor '/' allowed, a name such as "../menu" is refused and the path built
    // from it stays inside scenes/. Explicit ranges keep the result independent of the locale.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// A layer by number (0-31, written as a number or a string) or by a name given in `layers`.
int layerOf(const Json& v, const BuildSettings& s) {
    if (v.is_number_integer()) {
        // Read as long long so that a large number fails the range test instead of wrapping:
        // 4294967297 cut to 32 bits would pass as layer 1.
        const auto n = v.get<long long>();
        return n >= 0 && n < kLayerCount ? int(n) : -1;
    }
    if (!v.is_string()) return -1;
    const auto& name = v.get_ref<const std::string&>();
    // Layers without a name hold an empty string, so an empty name must not be compared or it
    // would match the first of them.
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && s.layers[size_t(i)] == name) return i;
    return -1;
}

// Returns "" or "path: what was expected".
std::string readScenes(const Json& v, BuildSettings& s) {
    if (!v.is_array() || v.empty()) return "scenes: expected a list of scene names, menu first";
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = "scenes[" + std::to_string(i) + "]: ";
        if (!v[i].is_string() || !isSceneName(v[i].get<std::string>()))
            return at + "expected a scene name (letters, digits, '_' or '-'), got " + describeJson(v[i]);
        const std::string name = v[i].get<std::string>();
        // Entries keep the order of the file, so this search sees just the names before this one
        // and the message points at the second use.
        if (std::find(s.scenes.begin(), s.scenes.end(), name) != s.scenes.end())
            return at + "the scene '" + name + "' is listed twice";
        s.scenes.push_back(name);
    }
    return "";
}

std::string readLayers(const Json& v, BuildSettings& s) {
    if (!v.is_object()) return "layers: expected {\"0\": \"Default\", \"8\": \"DriveableArea\", ...}";
    // A layers section replaces the whole table, so any names set beforehand are dropped and the
    // duplicate test below compares only names from this file.
    s.layers = {};
    for (const auto& [key, name] : v.items()) {
        const std::string at = "layers[\"" + printable(key, 40) + "\"]: ";
        // stoi stops at the first character it cannot use, so used must reach the end of the key:
        // "8x" gives 8 with used at 1 of 2 and is refused. When it throws, as for "abc" or an
        // empty key, n stays -1 and fails the range test.
        size_t used = 0;
        int n = -1;
        try {
            n = std::stoi(key, &used);
        } catch (const std::exception&) {
        }
        if (used != key.size() || n < 0 || n >= kLayerCount) return at + "expected a layer number 0-31 as the key";
        if (!name.is_string() || name.get_ref<const std::string&>().empty())
            return at + "expected the layer's name, got " + describeJson(name);
        // Must run before the name is stored, or the lookup would find the layer just being added.
        if (layerOf(name, s) >= 0) return at + "the name " + describeJson(name) + " is used by two layers";
        s.layers[size_t(n)] = name.get<std::string>();
    }
    return "";
}

std::string readIgnoredCollisions(const Json& v, BuildSettings& s) {
    if (!v.is_array()) return "ignoreCollisions: expected a list of layer pairs [[\"A\", \"B\"], ...]";
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = "ignoreCollisions[" + std::to_string(i) + "]: ";
        const Json& pair = v[i];
        if (!pair.is_array() || pair.size() != 2) return at + "expected a pair of layers [\"A\", \"B\"], got " + describeJson(pair);
        const int a = layerOf(pair[0], s), b = layerOf(pair[1], s);
        if (a < 0 || b < 0) return at + "unknown layer " + describeJson(a < 0 ? pair[0] : pair[1]) + " (a number 0-31 or a name from \"layers\")";
        // Each layer has a mask with one bit per layer, and both sides are cleared so the answer
        // is the same whichever is asked. For layers 3 and 8, mask 3 loses bit 8 and mask 8 loses
        // bit 3. A layer paired with itself just clears its own bit twice.
        s.collides[size_t(a)] &= ~(1u << b);
        s.collides[size_t(b)] &= ~(1u << a);
    }
    return "";
}

}  // namespace

std::string readBuildFile(const std::filesystem::path& file, BuildSettings& out) {
    const std::string name = file.generic_string();
    std::string text;
    if (std::string why = readAssetFile(file.parent_path(), file, text); !why.empty())
        return name + ": cannot read the file (" + why + ")";
    return readBuildText(text, name, out);
}

std::string readBuildText(std::string_view text, const std::string& name, BuildSettings& out) {
    Json doc;
    if (std::string error = parseAssetJson(text, name, doc); !error.empty()) return error;
    if (!doc.is_object()) return name + ": expected {\"scenes\": [...], \"layers\": {...}, \"ignoreCollisions\": [...]}";
    // Unknown keys are an error so that a misspelt section, such as "layer", is reported instead
    // of being skipped.
    for (const auto& [key, value] : doc.items())
        if (key != "scenes" && key != "layers" && key != "ignoreCollisions")
            return name + ": " + printable(key, 40) + ": unknown key (build.json holds scenes, layers, ignoreCollisions)";
    BuildSettings settings;
    const auto scenes = doc.find("scenes"), layers = doc.find("layers"), ignored = doc.find("ignoreCollisions");
    // A null value stands in for a missing scenes list. It is not an array, so readScenes rejects
    // it with its usual message, which makes scenes the one required section.
    static const Json kNone;
    std::string error = readScenes(scenes != doc.end() ? *scenes : kNone, settings);
    // Layers come before the collision list, which may name them.
    if (error.empty() && layers != doc.end()) error = readLayers(*layers, settings);
    if (error.empty() && ignored != doc.end()) error = readIgnoredCollisions(*ignored, settings);
    if (!error.empty()) return name + ": " + error;
    out = std::move(settings);
    return "";
}

}  // namespace platform
