// The tree keeps the include rule of docs/architecture.md, and the check finds each way of
// breaking it; each folder's README.md names every header of the folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "include_check.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The folder above the test assets is taken as the root that holds docs/ and src/.
const fs::path kSourceTree = fs::path(SKYRAMP_TEST_ASSETS).parent_path();

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// check opens it for reading.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(IncludeLayers, EveryFolderOfTheGameIncludesOnlyFoldersBelowIt) {
    // The variable has the same name as the namespace. layers:: still reaches the namespace below,
    // because a name in front of :: is looked up only among namespaces and types.
    const layers::Layers layers = layers::readLayers(kSourceTree / "docs" / "architecture.md");
    ASSERT_EQ(layers.error, "");
    EXPECT_EQ(layers.height.at("platform/core"), 0) << "core is the ground floor";
    // Each problem becomes a failure of its own, so one run lists every include that breaks the
    // rule.
    for (const std::string& problem : layers::includeProblems(kSourceTree / "src", layers)) ADD_FAILURE() << problem;
}

TEST(IncludeLayers, TheCheckFindsUpwardSidewaysAndUnplacedIncludes) {
    const struct {
        const char* file;
        const char* text;
        const char* problem;  // "" when the tree is fine
    } cases[] = {
        {"game/a.cpp", "#include \"platform/core/b.hpp\"\n#include \"game/c.hpp\"\n#include <vector>\n", ""},
        {"platform/core/a.cpp", "#include \"platform/render/gl/b.hpp\"\n",
         "src/platform/core/a.cpp:1: platform/core includes platform/render/gl/b.hpp, which is not below it"},
        {"platform/core/a.hpp", "// core\n  #  include \"game/b.hpp\"\n",
         "src/platform/core/a.hpp:2: platform/core includes game/b.hpp, which is not below it"},
        {"platform/render/a.hpp", "#include \"platform/input/b.hpp\"\n",
         "src/platform/render/a.hpp:1: platform/render includes platform/input/b.hpp, which is not below it"},
        {"elsewhere/a.cpp", "", "src/elsewhere: not placed in the layers"},
        {"game/a.cpp", "#include \"epoxy/gl.h\"\n", ""},  // not one of the tree's folders
    };
    for (const auto& c : cases) {
        skytest::TempDir dir;
        // Gives game height 2, platform/render and platform/input height 1, and platform/core
        // height 0. That makes render including input the sideways case.
        write(dir / "architecture.md", "# Layers\n```layers\ngame\nplatform/render platform/input\nplatform/core\n```\n");
        write(dir / "src" / c.file, c.text);
        const layers::Layers layers = layers::readLayers(dir / "architecture.md");
        ASSERT_EQ(layers.error, "");
        const std::vector<std::string> problems = layers::includeProblems(dir / "src", layers);
        // Comparing the whole list also catches a second, unexpected report.
        if (*c.problem) EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.file;
        else EXPECT_TRUE(problems.empty()) << c.file << ": " << (problems.empty() ? "" : problems[0]);
    }
}

TEST(IncludeLayers, ABrokenLayersBlockIsAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {"no block\n", "no closed ```layers block"},
        {"```layers\ngame\n", "no closed ```layers block"},
        {"```layers\ngame\ncore game\n```\n", "game is placed twice"},
    };
    for (const auto& [text, error] : cases) {
        skytest::TempDir dir;
        write(dir / "architecture.md", text);
        // Only a part of the message is looked for, because it starts with the path of the
        // temporary folder.
        EXPECT_NE(layers::readLayers(dir / "architecture.md").error.find(error), std::string::npos) << text;
    }
}

TEST(FolderIndex, EveryHeaderIsNamedInItsFoldersReadme) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceTree / "src")) {
        // The platform folder itself is passed over, but the iterator still goes down into its
        // subfolders. Every other directory, however deep, is held to a README of its own.
        if (!entry.is_directory() || entry.path().filename() == "platform") continue;
        const fs::path readme = entry.path() / "README.md";
        std::string index;
        // A missing README leaves the index empty, so each header in that folder fails; a folder
        // without headers needs none.
        if (std::ifstream in(readme); in) index.assign(std::istreambuf_iterator<char>(in), {});
        for (const auto& file : fs::directory_iterator(entry.path())) {
            if (file.path().extension() != ".hpp") continue;
            const std::string name = file.path().filename().string();
            // The backticks belong to the search, so that "b.hpp" is not found inside "ab.hpp".
            EXPECT_NE(index.find("`" + name + "`"), std::string::npos)
                << fs::relative(file.path(), kSourceTree).string() << " is not named in "
                << fs::relative(readme, kSourceTree).string();
        }
    }
}

}  // namespace
