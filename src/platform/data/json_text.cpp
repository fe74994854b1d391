#include "platform/data/json_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/data/asset_limits.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;
namespace limits = asset_limits;

// "<name>: line L, column C" for a 0-based byte offset into `text`.
std::string placeAt(const std::string& name, std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return name + ": line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

struct Beyond {
    std::size_t offset;
    std::string what;
};

// What the parser would take but the game must not: lists and objects nested too deep, strings
// too long, numbers beyond a double. One pass that skips strings and comments; it leaves bad
// syntax to the parser. The parser itself walks nesting without recursion, but the loader that
// reads its result does not, and it is where a number out of range would throw.
bool beyondLimits(std::string_view text, Beyond& found) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '"') {
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (i - start - 1 > limits::kMaxStringBytes) {
                found = {start, "a string longer than " + std::to_string(limits::kMaxStringBytes) +
                                    " bytes (the limit of asset files)"};
                return true;
            }
        } else if (c == '/' && next == '/') {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && next == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > limits::kMaxJsonNesting) {
                found = {i, "lists and objects nested deeper than " + std::to_string(limits::kMaxJsonNesting) +
                                " levels (the limit of asset files)"};
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
            const std::string number(text.substr(i, end - i));
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                found = {i, "malformed JSON (number out of range: " + printable(number, 40) + ")"};
                return true;
            }
            i = end - 1;
        }
    }
    return false;
}

// The reason part of a parser's message: "[json.exception.parse_error.101] parse error at line 1,
// column 2: <reason>".
std::string_view reasonOf(std::string_view message) {
    const std::size_t colon = message.find(": ");
    if (colon != std::string_view::npos) return message.substr(colon + 2);
    const std::size_t bracket = message.find("] ");
    return bracket == std::string_view::npos ? message : message.substr(bracket + 2);
}

}  // namespace

std::string parseAssetJson(std::string_view text, const std::string& name, Json& out) {
    if (text.size() > limits::kMaxFileBytes)
        return name + ": larger than " + std::to_string(limits::kMaxFileBytes >> 20) +
               " MiB (the limit of asset files)";
    if (Beyond b; beyondLimits(text, b)) return placeAt(name, text, b.offset) + ": " + b.what;
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        return "";
    } catch (const Json::parse_error& e) {
        const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        return placeAt(name, text, offset) + ": malformed JSON (" + std::string(reasonOf(e.what())) + ")";
    } catch (const Json::exception& e) {
        return name + ": malformed JSON (" + std::string(reasonOf(e.what())) + ")";
    }
}

std::string describeJson(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list of " + std::to_string(v.size()) + " values";
        case Json::value_t::string: return "\"" + printable(v.get_ref<const std::string&>(), 40) + "\"";
        case Json::value_t::binary: return "binary data";
        default: return v.dump();
    }
}

std::string printable(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = text.size() > maxBytes;
    const std::size_t keep = cut ? maxBytes - std::min<std::size_t>(maxBytes, 3) : text.size();
    std::string out;
    std::size_t i = 0;
    for (; i < keep; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else out += char(c);
    }
    // Finish a character cut in the middle (UTF-8 continuation bytes are 10xxxxxx).
    for (; cut && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80; ++i) out += text[i];
    if (cut) out += "...";
    return out;
}

}  // namespace platform
