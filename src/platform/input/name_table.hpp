#pragma once
// Enum <-> name lookup over a table of names indexed by the enum's value (case-insensitive).
#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

namespace platform::internal {

inline bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <class E>
std::optional<E> enumFromName(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (sameNameIgnoringCase(names[i], name)) return E(i);
    return std::nullopt;
}

}  // namespace platform::internal
