#pragma once
// A game controller (gamepad) as the input module sees it: buttons and axes in the standard
// layout, whatever the device. Controllers come and go while the game runs (hot-plug).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/button_states.hpp"

namespace platform {

enum class ControllerButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// A step through a menu: an arrow key, the d-pad, or the left stick pushed one way.
enum class MenuMove : std::uint8_t { Up, Down, Left, Right };

// Sticks read -1..1 (Y positive downwards, as the devices report it); triggers 0..1.
enum class ControllerAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

inline constexpr std::size_t kControllerButtonCount = std::size_t(ControllerButton::Count);
inline constexpr std::size_t kControllerAxisCount = std::size_t(ControllerAxis::Count);

[[nodiscard]] std::string_view controllerButtonName(ControllerButton button);
[[nodiscard]] std::optional<ControllerButton> controllerButtonFromName(std::string_view name);
[[nodiscard]] std::string_view controllerAxisName(ControllerAxis axis);
[[nodiscard]] std::optional<ControllerAxis> controllerAxisFromName(std::string_view name);

struct Controller {
    std::int64_t id = 0;  // the device's id in events (stays the same while it is plugged in)
    std::string name;
    ButtonStates<kControllerButtonCount> buttons;
    std::array<float, kControllerAxisCount> axes{};
    // The ways the left stick is pushed past halfway, and those it was pushed this frame: bit
    // 1 << int(MenuMove) (kept by the input module).
    unsigned stickWays = 0;
    unsigned stickWaysDown = 0;

    [[nodiscard]] float axis(ControllerAxis a) const { return axes[std::size_t(a)]; }
};

}  // namespace platform
