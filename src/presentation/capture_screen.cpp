/*
 * Saves a numbered screenshot on a key press and confirms it on a later update. update() picks a
 * free number, remembers it in pending_ and asks for the capture; the next update() has
 * checkWritten() look for the file, and only then does the stored number move on.
 */
#include "presentation/capture_screen.hpp"

#include <string>
#include <system_error>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screen.hpp"
#include "platform/store/settings_store.hpp"
#include "progress/stored_keys.hpp"

namespace game {

void CaptureScreen::describe(platform::Describe<CaptureScreen>& d) { d.field("num", &CaptureScreen::num); }

SKYRAMP_COMPONENT(CaptureScreen)

std::filesystem::path CaptureScreen::fileFor(int n) {
    return platform::engine().config().dataDir / ("Screenshot" + std::to_string(n) + ".png");
}

void CaptureScreen::start() { num = platform::store().getInt(progress::kScreenshot, progress::kScreenshotDefault); }

void CaptureScreen::update() {
    // The picture of a frame is written when that frame is drawn: look for it a frame later.
    if (pending_) checkWritten();
    if (pending_ || !platform::input().keyDown(platform::Key::K)) return;
    std::error_code error;
    while (std::filesystem::exists(fileFor(num), error)) ++num;
    pending_ = num;
    platform::captureScreenshot(fileFor(num));
}

void CaptureScreen::checkWritten() {
    std::error_code error;
    if (std::filesystem::exists(fileFor(pending_), error)) {
        num = pending_ + 1;
        platform::store().setInt(progress::kScreenshot, num);
    } else {
        // num stays as it was, so the next key press tries the same number again.
        platform::logWarning("CaptureScreen: " + fileFor(pending_).string() + " was not written");
    }
    // Cleared on success and failure alike, otherwise a failed write would be checked again every
    // frame.
    pending_ = 0;
}

}  // namespace game
