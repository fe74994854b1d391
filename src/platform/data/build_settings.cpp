/*
 * Holds one process-wide BuildSettings that setBuildSettings replaces whole and that the layer
 * lookups below read on every call, so a changed setting shows in the next lookup.
 */
#include "platform/data/build_settings.hpp"

#include "platform/core/statics.hpp"

namespace platform {
namespace {
BuildSettings& current() {
    static BuildSettings settings;
    return settings;
}

// A new run of the app starts from the defaults until it reads build.json again.
struct BuildSettingsStatics {
    static void resetStatics() { current() = BuildSettings{}; }
};
SKYRAMP_STATICS(BuildSettingsStatics)
}  // namespace

const BuildSettings& buildSettings() { return current(); }
void setBuildSettings(BuildSettings settings) { current() = std::move(settings); }

int layerFromName(std::string_view name) {
    // Unnamed layers are stored as "", so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& layers = current().layers;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers[size_t(i)] == name) return i;
    return -1;
}

const std::string& layerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? current().layers[size_t(layer)] : none;
}

std::uint32_t layerMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view n : names)
        if (const int l = layerFromName(n); l >= 0) mask |= 1u << l;
    // With "Default" at 0 and another given name at layer 3, the mask is 1 | 8 = 9.
    return mask;
}

bool layersCollide(int a, int b) {
    // This test also keeps the shift below 32, beyond which it would be undefined.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (current().collides[size_t(a)] >> b) & 1u;
}

}  // namespace platform
