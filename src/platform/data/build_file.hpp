#pragma once
// Reading assets/build.json: the scene list by build index, the layer names and the layers that
// do not collide (format in assets/README.md).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/build_settings.hpp"

namespace platform {

// Fills `out` from the file: "" on success, else one line naming the file, the place in it and
// what was expected (`out` is then unchanged).
[[nodiscard]] std::string readBuildFile(const std::filesystem::path& file, BuildSettings& out);
// The same for the file's text; `name` stands for the file in messages.
[[nodiscard]] std::string readBuildText(std::string_view text, const std::string& name, BuildSettings& out);

}  // namespace platform
