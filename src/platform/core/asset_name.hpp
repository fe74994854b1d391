#pragma once
// Names of assets that scene files refer to (clips, meshes, materials, sprites). The loader
// checks each name against the catalogue of its kind.
#include <string>

namespace platform {

enum class AssetKind { Clip, Mesh, Material, Sprite };

template <AssetKind K>
struct AssetName {
    std::string name;
    [[nodiscard]] bool empty() const { return name.empty(); }
    friend bool operator==(const AssetName&, const AssetName&) = default;
};

using ClipName = AssetName<AssetKind::Clip>;
using MeshName = AssetName<AssetKind::Mesh>;
using MaterialName = AssetName<AssetKind::Material>;
using SpriteName = AssetName<AssetKind::Sprite>;

}  // namespace platform
