#pragma once
// How the house-ad service behaves, per kind of ad and per placement: how often a load brings
// an ad, how long it takes, and how far apart interstitials stand; and what the ads promote.
// The game reads them from assets/ads.json, or takes none() or always() (--ads none|always),
// so a test or a script decides what is available.
#include <array>
#include <string>
#include <vector>

#include "platform/services/ad_mediation.hpp"

namespace platform {

struct AdUnitSettings {
    float fill = 1;       // share of loads that bring an ad, 0..1
    float loadDelay = 0;  // real seconds a load (or a banner's request) takes
    float minGap = 0;     // interstitials only: real seconds since the last one was shown
};

// One of the game's own modes, cars or levels, as an ad shows it.
struct HousePromo {
    std::string title;
    std::string text;
    std::string picture;  // a built-in sprite name ("car", "clock", ...)
};

struct AdSettings {
    std::array<std::array<AdUnitSettings, kAdPlacementCount>, kAdKindCount> units{};
    std::vector<HousePromo> promos{{"SKYRAMP", "Ramps. Jumps. No brakes.", "car"}};

    [[nodiscard]] AdUnitSettings& unit(AdKind kind, AdPlacement placement) {
        return units[size_t(kind)][size_t(placement)];
    }
    [[nodiscard]] const AdUnitSettings& unit(AdKind kind, AdPlacement placement) const {
        return units[size_t(kind)][size_t(placement)];
    }
    // The same promos; every load fills at once and interstitials may follow each other.
    [[nodiscard]] AdSettings always() const;
    // The same promos; no load ever fills.
    [[nodiscard]] AdSettings none() const;
};

}  // namespace platform
