/*
 * Converts controller buttons and axes to their text names and back through two tables indexed by
 * enum value, so each table must list its names in the enum's order.
 */
#include "platform/input/controller.hpp"

#include "platform/input/name_table.hpp"

namespace platform {
namespace {

constexpr std::array<std::string_view, kControllerButtonCount> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
};
// A list with too few names would still compile and leave the last entries blank. This catches
// that, but not two names swapped.
static_assert(kButtonNames.back() == "DpadRight", "a button name is missing");

constexpr std::array<std::string_view, kControllerAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};
static_assert(kAxisNames.back() == "TriggerRight", "an axis name is missing");

}  // namespace

// Passing Count throws std::out_of_range, because at() checks the index against the table.
std::string_view controllerButtonName(ControllerButton button) { return kButtonNames.at(std::size_t(button)); }

std::optional<ControllerButton> controllerButtonFromName(std::string_view name) {
    return internal::enumFromName<ControllerButton>(kButtonNames, name);
}

std::string_view controllerAxisName(ControllerAxis axis) { return kAxisNames.at(std::size_t(axis)); }

std::optional<ControllerAxis> controllerAxisFromName(std::string_view name) {
    return internal::enumFromName<ControllerAxis>(kAxisNames, name);
}

}  // namespace platform
