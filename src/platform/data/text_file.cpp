#include "platform/data/text_file.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

std::string readTextFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return "no such file";
    if (!std::filesystem::is_regular_file(status)) return "not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be opened";
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return "cannot be read";
    text = std::move(buffer).str();
    return "";
}

std::string malformedJson(const std::string& name, std::string_view text, std::size_t byte,
                          std::string_view parserMessage) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    // The parser says "[json.exception.parse_error.101] parse error at ...: <reason>".
    const size_t colon = parserMessage.find(": ");
    const std::string_view reason = colon == std::string_view::npos ? parserMessage : parserMessage.substr(colon + 2);
    return name + ": line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1) +
           ": malformed JSON (" + std::string(reason) + ")";
}

std::string displayPath(const std::filesystem::path& assetsDir, const std::filesystem::path& file) {
    const auto rel = file.lexically_normal().lexically_relative(assetsDir.lexically_normal());
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return file.generic_string();
}

}  // namespace platform
