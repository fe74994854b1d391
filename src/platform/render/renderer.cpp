/*
 * Owns the window's drawing and keeps the picture settings valid whether or not a window exists. A
 * null gl_ marks a run without one: setters then only store their values, and render() merely
 * serves screenshot requests. With a window, render() draws the scene and overlay, reads the
 * pixels back if a screenshot is waiting, and then presents. Screenshot requests queue up between
 * frames and are written together.
 */
#include "platform/render/renderer.hpp"

#include <chrono>
#include <exception>
#include <thread>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/gl/gl_renderer.hpp"
#include "platform/render/overlay.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/screen.hpp"

namespace platform {

SKYRAMP_MODULE(Renderer)

namespace {
constexpr int kMaxSide = 16384;
}

Renderer::Renderer(Engine& engine) : engine_(engine) {
    const EngineConfig& config = engine.config();
    // Set before the headless return, so runs without a window still have a screen size.
    setScreenSize({config.width, config.height});
    headlessFullscreen_ = config.fullscreen;
    windowedSize_ = {config.width, config.height};
    if (config.headless) return;
    gl::WindowOptions options{config.width, config.height, config.fullscreen, config.vsync};
    gl_ = gl::GlRenderer::open(options, windowError_);
    if (!gl_) {
        logError("renderer: " + windowError_);
        return;
    }
    // The drawable can differ from the size asked for, for example in full screen, so the real one
    // replaces it.
    setScreenSize(gl_->window().drawableSize());
    // Multisampling multiplies the fragments a software renderer shades: off there by default
    // (--msaa still sets it); a graphics card keeps four samples.
    if (gl_->software()) setMultisampling(0);
    gl_->setRenderScale(renderScale_);
}

// Defined here because the header only forward-declares GlRenderer, and unique_ptr needs the
// complete type to delete it.
Renderer::~Renderer() = default;

RenderSettings& renderSettings() { return engine().module<Renderer>()->settings(); }

// In full screen the size is still checked but the window ignores it; without a window it is
// stored as given.
void Renderer::setResolution(int width, int height, bool fullscreen) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        logWarning("renderer: resolution " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    if (!gl_) {
        setScreenSize({width, height});
        headlessFullscreen_ = fullscreen;
        return;
    }
    gl::GlWindow& window = gl_->window();
    window.setFullscreen(fullscreen);
    if (fullscreen) {
        setScreenSize(window.drawableSize());
    } else {
        window.setSize(width, height);
        // Asked for, not measured: a window system may still be resizing (or, offscreen, never
        // will); the frame is drawn at the screen's size either way.
        setScreenSize({width, height});
    }
}

bool Renderer::fullscreen() const { return gl_ ? gl_->window().fullscreen() : headlessFullscreen_; }

void Renderer::toggleFullscreen() {
    if (fullscreen()) {
        setResolution(windowedSize_.width, windowedSize_.height, false);
    } else {
        // Remembered on the way in, because the screen size then becomes the display's: 1280 x 720
        // in a window comes back as 1280 x 720 after a spell at 1920 x 1080.
        windowedSize_ = screenSize();
        setResolution(windowedSize_.width, windowedSize_.height, true);
    }
}

void Renderer::captureScreenshot(std::filesystem::path file) {
    if (file.is_relative()) file = engine_.config().dataDir / file;
    pendingScreenshots_.push_back(std::move(file));
}

void Renderer::setMultisampling(int samples) {
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
        logWarning("renderer: " + std::to_string(samples) + " samples a pixel refused (0, 2, 4 or 8)");
        return;
    }
    multisampling_ = samples;
    // Passes the effective value, not the stored one: asking for 8 during low quality sends 0, and
    // the 8 takes effect once low quality is switched off.
    if (gl_) gl_->setMultisampling(multisampling());
}

void Renderer::setRenderScale(float scale) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= kMinRenderScale && scale <= 1)) {
        logWarning("renderer: render scale " + std::to_string(scale) + " refused (" +
                   std::to_string(kMinRenderScale) + " to 1)");
        return;
    }
    renderScale_ = scale;
    if (gl_) gl_->setRenderScale(scale);
}

void Renderer::setLowQuality(bool low) {
    // Must change first: multisampling() and shadowTexels() below read it to choose their values.
    lowQuality_ = low;
    if (!gl_) return;
    gl_->setMultisampling(multisampling());
    gl_->setShadowResolution(shadowTexels());
}

int Renderer::drawCalls() const { return gl_ ? gl_->drawCalls() : 0; }

void Renderer::sceneUnloading() {
    // Each scene brings its own sky (SceneSky); one without starts from the day sky.
    settings_ = RenderSettings{};
}

// One failed file does not stop the others. The queue is emptied either way, so a failure is
// counted and logged but not retried.
void Renderer::writeScreenshots(int width, int height, const std::vector<unsigned char>& rgba) {
    for (const auto& file : pendingScreenshots_) {
        if (std::string error = writePng(file, width, height, rgba); !error.empty()) {
            logError("screenshot: " + error);
            ++failedScreenshots_;
        } else
            logInfo("screenshot: " + file.string());
    }
    pendingScreenshots_.clear();
}

void Renderer::render() {
    if (!gl_) {
        if (!pendingScreenshots_.empty()) {
            const ScreenSize s = screenSize();
            std::vector<unsigned char> black(size_t(s.width) * size_t(s.height) * 4, 0);
            // Every fourth byte is alpha; 255 makes the black opaque. A 2 x 1 picture has 8 bytes
            // and sets numbers 3 and 7.
            for (size_t i = 3; i < black.size(); i += 4) black[i] = 255;
            writeScreenshots(s.width, s.height, black);
        }
        return;
    }
    // Returns before the screenshot step, so requests wait until the window is restored.
    if (gl_->window().minimized()) {
        // Nothing to show: give the processor back instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    }
    // Taken once, so the frame and the PNG made from it agree on their size.
    const ScreenSize size = screenSize();
    try {
        gl_->draw(engine_.scene(), settings_, engine_.module<Overlay>(), engine_.time().unscaledTime, size.width,
                  size.height);
    } catch (const std::exception& e) {
        // The failed frame is neither presented nor counted, and its screenshot requests stay
        // queued for the next one.
        logError(std::string("renderer: ") + e.what());
        return;
    }
    if (!pendingScreenshots_.empty()) {
        std::vector<unsigned char> rgba;
        // Has to come before present(): after a buffer swap the back buffer's contents are
        // undefined.
        gl_->readPixels(rgba);
        writeScreenshots(size.width, size.height, rgba);
    }
    gl_->present();
    ++framesDrawn_;
}

}  // namespace platform
