#pragma once
// The named meshes that scene files and components use (MeshName fields): primitives, ramps,
// vehicle parts and props, all built by code on first use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/mesh.hpp"

namespace platform {

// Null for an unknown name.
[[nodiscard]] std::shared_ptr<const Mesh> findMesh(std::string_view name);
// Adds a mesh name (and puts it in the asset catalogue); the builder runs on first use.
bool registerMesh(std::string name, std::function<Mesh()> build);

}  // namespace platform
