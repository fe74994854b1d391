/*
 * Derives the two extreme ad setups from a copy, leaving the original settings unchanged.
 */
#include "platform/services/ad_settings.hpp"

namespace platform {

AdSettings AdSettings::always() const {
    AdSettings s = *this;
    for (auto& kind : s.units)
        for (AdUnitSettings& unit : kind) unit = {1, 0, 0};
    return s;
}

// Only the fill changes; load delays and gaps keep their values.
AdSettings AdSettings::none() const {
    AdSettings s = *this;
    for (auto& kind : s.units)
        for (AdUnitSettings& unit : kind) unit.fill = 0;
    return s;
}

}  // namespace platform
