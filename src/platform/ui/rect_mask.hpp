#pragma once
// Clips everything below its object to its rectangle (a scroll area's viewport).
#include "platform/core/component.hpp"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
