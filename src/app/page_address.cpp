/*
 * Translates a page address's query into command-line arguments, which parseOptions() can then
 * read like typed ones. The query is cut at each '&', each piece at its first '=', and only then
 * are key and value decoded and the key looked up in the two tables. The first unknown key or bad
 * switch value ends the work with an error.
 */
#include "app/page_address.hpp"

#include <array>
#include <utility>

namespace app {
namespace {

// The keys that take a value, and their options.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kValued = {{
    {"level", "--level"},
    {"car", "--car"},
    {"autopilot-levels", "--autopilot-levels"},
    {"msaa", "--msaa"},
    {"seconds", "--seconds"},
    {"fixed-dt", "--fixed-dt"},
    {"log-level", "--log-level"},
}};

// The switches: "1" on, "0" (or nothing said) off.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSwitches = {{
    {"autopilot", "--autopilot"},
    {"dump-store", "--dump-store"},
}};

// Returns -1 for anything but a hex digit, so the result has to be tested before it is used in
// arithmetic.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX and '+' as a form sends them; a broken escape stays as it is.
std::string decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop's own step passes the '%', the
            // line below the two digits.
            out += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

PageArguments argumentsFromQuery(std::string_view query) {
    PageArguments out;
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        // Doubled or trailing '&' signs leave empty pieces, which are no error.
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        // Decoding after the split lets a value carry "%26" or "%3D" without being cut at the '&'
        // or '=' they stand for.
        const std::string key = decoded(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? "" : decoded(pair.substr(eq + 1));
        bool known = false;
        for (const auto& [name, option] : kValued)
            if (key == name) {
                // Name and value go in as two arguments, and an empty value is still passed on, so
                // it can't swallow the option that follows.
                out.args.emplace_back(option);
                out.args.push_back(value);
                known = true;
            }
        for (const auto& [name, option] : kSwitches)
            if (key == name) {
                if (value != "0" && value != "1" && !value.empty()) {
                    out.error = "the address option " + key + " takes 1 or 0, not '" + value + "'";
                    return out;
                }
                // Off adds nothing, since the command line's switches have no off form and refuse
                // a value.
                if (value == "1") out.args.emplace_back(option);
                known = true;
            }
        if (!known) {
            out.error = "unknown address option '" + key + "' (known: level, car, autopilot, autopilot-levels, msaa, "
                        "seconds, fixed-dt, log-level, dump-store)";
            return out;
        }
    }
    return out;
}

}  // namespace app
