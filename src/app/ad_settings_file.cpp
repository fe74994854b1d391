/*
 * Turns a JSON file of house-ad settings into an AdSettings, refusing unknown keys and values out
 * of range. chooseAdSettings picks the source and calls readAdSettingsFile, which hands each
 * top-level block to readKind or readPromos; readKind uses readUnit for the kind and again for
 * each placement. Results go out through reference parameters, and the returned text is an error,
 * empty on success. The first error ends the read, and callers put their part of the path in front
 * of it, as in "ads.json: banner.fill: expected ...".
 */
#include "app/ad_settings_file.hpp"

#include <nlohmann/json.hpp>

#include "platform/data/json_text.hpp"
#include "platform/data/text_file.hpp"
#include "platform/ui/sprites.hpp"

namespace app {
namespace {

using Json = nlohmann::json;
using platform::AdKind;
using platform::AdPlacement;
using platform::AdUnitSettings;

// One kind's settings: "fill", "loadDelay", "minGap" (interstitials) onto `unit`. "" or where
// below the kind's key and why: ".fill: expected ...".
std::string readUnit(const Json& v, AdKind kind, AdUnitSettings& unit) {
    if (!v.is_object()) return ": expected {\"fill\": 0..1, \"loadDelay\": seconds, ...}";
    // Only the keys present are written, so the others keep what the caller had put in `unit`;
    // overriding a placement relies on this.
    for (const auto& [key, value] : v.items()) {
        // readKind handles this key itself, and refuses it inside a placement.
        if (key == "placements") continue;
        const bool gap = key == "minGap";
        if (key != "fill" && key != "loadDelay" && !gap) return "." + key + ": unknown setting (fill, loadDelay, minGap, placements)";
        if (gap && kind != AdKind::Interstitial) return "." + key + ": only interstitials keep a gap";
        if (!value.is_number()) return "." + key + ": expected a number, got " + value.dump();
        const double n = value.get<double>();
        // Both ends are allowed: 0 and 1 pass, 1.2 is refused.
        if (key == "fill" && (n < 0 || n > 1)) return "." + key + ": expected a share of loads in 0..1, got " + value.dump();
        if (key != "fill" && n < 0) return "." + key + ": expected seconds >= 0, got " + value.dump();
        (key == "fill" ? unit.fill : gap ? unit.minGap : unit.loadDelay) = float(n);
    }
    return "";
}

// A kind's block: its own settings for every placement, then "placements" changing some.
std::string readKind(const Json& v, AdKind kind, platform::AdSettings& s) {
    AdUnitSettings all;
    if (std::string why = readUnit(v, kind, all); !why.empty()) return why;
    // Each placement gets the kind's settings before overrides are read, so an override names only
    // what differs. Interstitials with "fill": 0.5 and "placements": {"OnPause": {"minGap": 60}}
    // give OnPause fill 0.5 and minGap 60.
    for (int p = 0; p < platform::kAdPlacementCount; ++p) s.unit(kind, AdPlacement(p)) = all;
    // The check must come first: [] on a const Json may not be used with a key that is absent.
    if (!v.contains("placements")) return "";
    const Json& placements = v["placements"];
    if (!placements.is_object()) return ".placements: expected {\"OnPause\": {...}, ...}";
    for (const auto& [name, unit] : placements.items()) {
        const std::optional<AdPlacement> placement = platform::placementNamed(name);
        if (!placement) return ".placements." + name + ": unknown placement (Default, MainMenu, SelectionScene, OnSuccess, OnFailure, OnPause, Gameplay, AppExit, onReward)";
        // readUnit would skip a nested "placements" silently, so it is refused here. If the value
        // is not an object, contains gives false and readUnit reports it.
        if (unit.contains("placements")) return ".placements." + name + ": a placement has no placements of its own";
        if (std::string why = readUnit(unit, kind, s.unit(kind, *placement)); !why.empty())
            return ".placements." + name + why;
    }
    return "";
}

// Replaces the list in `out` with the file's promos, in file order. After an error `out` may be
// half filled; the caller then drops the settings it belongs to.
std::string readPromos(const Json& v, std::vector<platform::HousePromo>& out) {
    if (!v.is_array() || v.empty()) return ": expected a list of {\"title\", \"text\", \"picture\"}";
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        const Json& p = v[i];
        if (!p.is_object()) return at + ": expected {\"title\": ..., \"text\": ..., \"picture\": ...}";
        platform::HousePromo promo;
        for (const auto& [key, value] : p.items()) {
            if (key != "title" && key != "text" && key != "picture") return at + "." + key + ": unknown key (title, text, picture)";
            if (!value.is_string()) return at + "." + key + ": expected text, got " + value.dump();
            (key == "title" ? promo.title : key == "text" ? promo.text : promo.picture) = value.get<std::string>();
        }
        // The text may be left out. An empty title or picture counts as a missing one.
        if (promo.title.empty() || promo.picture.empty()) return at + ": a promo needs a title and a picture";
        if (!platform::SpriteAtlas::builtin().find(promo.picture))
            return at + ".picture: unknown sprite \"" + promo.picture + "\" (the built-in sprites are listed in platform/ui/sprites.hpp)";
        out.push_back(std::move(promo));
    }
    return "";
}

}  // namespace

// Fills a local AdSettings and moves it to `out` only when the whole file has been read, so a
// failure leaves `out` as it was. Top-level keys the file omits keep the values of a new
// AdSettings.
std::string readAdSettingsFile(const std::filesystem::path& file, platform::AdSettings& out, const std::string& name) {
    std::string text;
    if (std::string why = platform::readTextFile(file, text); !why.empty()) return name + ": cannot read the file (" + why + ")";
    Json doc;
    if (std::string error = platform::parseAssetJson(text, name, doc); !error.empty()) return error;
    if (!doc.is_object()) return name + ": expected {\"interstitial\": {...}, \"rewarded\": {...}, \"banner\": {...}, \"promos\": [...]}";
    platform::AdSettings settings;
    for (const auto& [key, value] : doc.items()) {
        std::string why;
        if (key == "interstitial") why = readKind(value, AdKind::Interstitial, settings);
        else if (key == "rewarded") why = readKind(value, AdKind::Rewarded, settings);
        else if (key == "banner") why = readKind(value, AdKind::Banner, settings);
        else if (key == "promos") why = readPromos(value, settings.promos);
        else why = ": unknown key (interstitial, rewarded, banner, promos)";
        // Each reader says where below the key: ".fill: ...", "[2].title: ...", ": expected ...".
        if (!why.empty()) return name + ": " + key + why;
    }
    out = std::move(settings);
    return "";
}

// Any choice but the three words is a path, so a file called "none" must be given as "./none". A
// file named this way has to exist, while a missing ads.json is accepted.
std::string chooseAdSettings(std::string_view choice, const std::filesystem::path& assetsDir, platform::AdSettings& out) {
    if (choice != "" && choice != "none" && choice != "always") {
        const std::filesystem::path file(choice);
        return readAdSettingsFile(file, out, file.generic_string());
    }
    // An assets folder without ads.json has no ads: nothing fills unless --ads always says so.
    platform::AdSettings assets = platform::AdSettings{}.none();
    const std::filesystem::path file = assetsDir / kAdSettingsFile;
    // With an error_code, exists does not throw; a failed lookup counts as no file.
    if (std::error_code ec; std::filesystem::exists(file, ec))
        if (std::string why = readAdSettingsFile(file, assets, kAdSettingsFile); !why.empty()) return why;
    // The choice is applied after reading, so a broken ads.json is an error even with "none" or
    // "always".
    out = choice == "none" ? assets.none() : choice == "always" ? assets.always() : std::move(assets);
    return "";
}

}  // namespace app
