#pragma once
// The include rule of docs/architecture.md: its "layers" block lists the folders of src/ top to
// bottom, and a folder may include only folders on lower lines. The check reads every #include
// "..." line under src/ and reports each include of a folder on the same line or above, and each
// folder the block does not place.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layers {

struct Layers {
    std::map<std::string, int> height;  // folder -> line counted from the bottom (0: the ground floor)
    std::string error;                  // why the block could not be read
};

// The ```layers block of a markdown file.
[[nodiscard]] Layers readLayers(const std::filesystem::path& document);

// The folder a file or include path belongs to: "level" for level/x.hpp, "platform/core" for
// platform/core/x.hpp (render/gl/ is part of platform/render).
[[nodiscard]] std::string folderOf(const std::string& path);

// One line per problem, "src/level/a.cpp:3: level includes vehicles/b.hpp, which is not below
// it"; empty when the tree keeps the rule.
[[nodiscard]] std::vector<std::string> includeProblems(const std::filesystem::path& srcDir, const Layers& layers);

}  // namespace layers
