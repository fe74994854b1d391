/*
 * Reads the folder order from a fenced block in a document and holds the includes of a source tree
 * against it. readLayers turns the block into a height per folder, 0 at the bottom;
 * includeProblems walks the tree, maps both the including file and the included path to folders
 * with folderOf, and compares their heights. The caller has to look at Layers::error before using
 * the heights, because includeProblems does not. Includes are judged by their text alone, so the
 * headers named need not exist.
 */
#include "include_check.hpp"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

Layers readLayers(const fs::path& document) {
    Layers layers;
    std::ifstream in(document);
    if (!in) {
        layers.error = "cannot read " + document.string();
        return layers;
    }
    std::vector<std::vector<std::string>> lines;
    bool inBlock = false, found = false;
    for (std::string line; std::getline(in, line);) {
        // The opening line must match exactly, so trailing blanks hide the block, while any line
        // that starts with the fence closes it.
        if (!inBlock && line == "```layers") {
            inBlock = found = true;
        } else if (inBlock && line.rfind("```", 0) == 0) {
            inBlock = false;
        } else if (inBlock) {
            std::istringstream words(line);
            std::vector<std::string> folders;
            for (std::string w; words >> w;) folders.push_back(w);
            if (!folders.empty()) lines.push_back(std::move(folders));
        }
    }
    if (!found || inBlock || lines.empty()) {
        layers.error = document.string() + ": no closed ```layers block with folders in it";
        return layers;
    }
    // With three lines the first gets height 2 and the last 0. emplace keeps the first placing of
    // a repeated folder, and the error then names the last repeat found.
    for (size_t i = 0; i < lines.size(); ++i)
        for (const std::string& folder : lines[i])
            if (!layers.height.emplace(folder, int(lines.size() - 1 - i)).second)
                layers.error = document.string() + ": " + folder + " is placed twice";
    return layers;
}

// "a.hpp" gives "", "level/x.hpp" gives "level", "platform/x.hpp" gives "platform" and
// "platform/render/gl/b.hpp" gives "platform/render".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    if (top != "platform") return top;
    const size_t second = path.find('/', slash + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

std::vector<std::string> includeProblems(const fs::path& srcDir, const Layers& layers) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> problems;
    std::set<std::string> unplaced;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcDir))
        if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".hpp"))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, srcDir).generic_string();
        const std::string from = folderOf(rel);
        const auto fromLayer = layers.height.find(from);
        if (fromLayer == layers.height.end()) {
            // An unplaced folder is reported once, however many files it holds, and its includes
            // are not checked.
            if (unplaced.insert(from).second)
                problems.push_back("src/" + (from.empty() ? rel : from) + ": not placed in the layers");
            continue;
        }
        std::ifstream in(file);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string included = m[1];
            const std::string to = folderOf(included);
            const auto toLayer = layers.height.find(to);
            // Same folder, or a header that is not one of src/'s folders (a library's).
            if (to == from || toLayer == layers.height.end()) continue;
            // Equal heights are a problem too: folders on one line may not include each other.
            if (toLayer->second >= fromLayer->second)
                problems.push_back("src/" + rel + ":" + std::to_string(lineNo) + ": " + from + " includes " + included +
                                   ", which is not below it");
        }
    }
    return problems;
}

}  // namespace layers
