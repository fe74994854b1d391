#pragma once
// Keyboard keys, independent of SDL. Names ("Space", "Escape", "F11", "K", "Left") are what input
// scripts and scene data use; they are matched case-insensitively.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

inline constexpr std::size_t kKeyCount = std::size_t(Key::Count);

// "A", "0", "F11", "Space", "LeftAlt", ...; "Unknown" for Key::Unknown.
[[nodiscard]] std::string_view keyName(Key key);
// The key of a name (case-insensitive); nothing for a name that is not a key.
[[nodiscard]] std::optional<Key> keyFromName(std::string_view name);

}  // namespace platform
