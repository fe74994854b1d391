#pragma once
// Reads the house ads' settings (assets/ads.json, format in assets/README.md), or takes the
// command line's word for them: --ads none (no ad ever fills), --ads always (every load fills at
// once) or --ads FILE (another settings file).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/ad_settings.hpp"

namespace app {

inline constexpr const char* kAdSettingsFile = "ads.json";  // in the assets folder

// "" or "name:place: what was expected"; `name` stands for the file in messages.
[[nodiscard]] std::string readAdSettingsFile(const std::filesystem::path& file, platform::AdSettings& out,
                                             const std::string& name);
// `choice` is "" (the assets' ads.json), "none", "always" or a settings file; none and always
// keep the assets' promos. Assets without ads.json have no ads unless `choice` is "always".
[[nodiscard]] std::string chooseAdSettings(std::string_view choice, const std::filesystem::path& assetsDir,
                                           platform::AdSettings& out);

}  // namespace app
