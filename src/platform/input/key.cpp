/*
 * Turns keys into names and back through one table indexed by the key's value.
 */
#include "platform/input/key.hpp"

#include <array>

#include "platform/input/name_table.hpp"

namespace platform {
namespace {

// Entries must stand in the order of Key, since the position is the value: Key::Digit0 is 27, so
// kNames[27] is "0".
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
};
// Too few names would leave empty entries at the end, which this catches.
static_assert(kNames.back() == "RightAlt", "a key name is missing");

}  // namespace

std::string_view keyName(Key key) {
    const auto i = std::size_t(key);
    // A value past the table, such as Key::Count, reads "Unknown".
    return i < kNames.size() ? kNames[i] : kNames[0];
}

std::optional<Key> keyFromName(std::string_view name) {
    auto key = internal::enumFromName<Key>(kNames, name);
    // The table holds "Unknown" too, so a lookup can find it.
    if (key == Key::Unknown) return std::nullopt;
    return key;
}

}  // namespace platform
