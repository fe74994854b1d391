/*
 * Holds one process-wide screen size, 1280 by 720 until set.
 */
#include "platform/core/screen_size.hpp"

namespace platform {
namespace {
ScreenSize gScreen;
}

ScreenSize screenSize() { return gScreen; }
void setScreenSize(ScreenSize size) { gScreen = size; }

}  // namespace platform
