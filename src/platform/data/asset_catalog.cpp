#include "platform/data/asset_catalog.hpp"

#include <map>
#include <set>

namespace platform {
namespace {

// Filled by static initialisers of other files, hence a function-local static. The names are
// part of the build, like the registered component types, so a new run does not clear them.
std::map<AssetKind, std::set<std::string, std::less<>>>& catalogue() {
    static std::map<AssetKind, std::set<std::string, std::less<>>> names;
    return names;
}

}  // namespace

bool registerAssetName(AssetKind kind, std::string name) {
    catalogue()[kind].insert(std::move(name));
    return true;
}

bool isAssetName(AssetKind kind, std::string_view name) {
    const auto it = catalogue().find(kind);
    return it != catalogue().end() && it->second.contains(name);
}

bool hasAssetNames(AssetKind kind) {
    const auto it = catalogue().find(kind);
    return it != catalogue().end() && !it->second.empty();
}

std::vector<std::string> assetNames(AssetKind kind) {
    const auto it = catalogue().find(kind);
    if (it == catalogue().end()) return {};
    return {it->second.begin(), it->second.end()};
}

}  // namespace platform
