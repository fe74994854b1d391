#pragma once
// The renderer: the game window, its OpenGL context and the picture of every frame. Headless
// runs (and runs where no window can open) keep a null renderer that draws nothing but still
// holds the scene's render settings, the screen size and the screenshot requests.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/module.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/screen.hpp"

namespace platform {

namespace gl {
class GlRenderer;
}

class Renderer : public Module {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    [[nodiscard]] bool hasWindow() const { return gl_ != nullptr; }
    // Why there is no window although one was asked for ("" otherwise).
    [[nodiscard]] const std::string& windowError() const { return windowError_; }
    [[nodiscard]] RenderSettings& settings() { return settings_; }

    // Windowed: the window takes width x height. Full screen: the window covers the display at
    // the display's own mode (the screen size is then the display's).
    void setResolution(int width, int height, bool fullscreen);
    [[nodiscard]] bool fullscreen() const;
    void toggleFullscreen();

    // A PNG of this frame's picture at the screen's size, written once the frame is drawn.
    // A relative path is taken in the data folder. Headless runs have no picture and write a
    // black one of the screen's size.
    void captureScreenshot(std::filesystem::path file);
    // Screenshots that could not be written this run (each logged as an error).
    [[nodiscard]] int failedScreenshots() const { return failedScreenshots_; }

    // Samples a pixel for smooth edges: 0 (off), 2, 4 (the default) or 8; the graphics driver
    // may offer fewer. Software GL pays for it in full: a low-quality setting switches it off.
    void setMultisampling(int samples);
    [[nodiscard]] int multisampling() const { return lowQuality_ ? 0 : multisampling_; }
    // The player's low graphics quality: no multisampling and a coarser sun shadow. Off again,
    // the samples asked for above come back.
    static constexpr int kShadowTexels = 2048, kLowShadowTexels = 1024;
    void setLowQuality(bool low);
    [[nodiscard]] bool lowQuality() const { return lowQuality_; }
    [[nodiscard]] int shadowTexels() const { return lowQuality_ ? kLowShadowTexels : kShadowTexels; }

    // A software renderer shades every pixel on the processor: it draws the world at this share
    // of each side and enlarges it to the screen (the UI stays at the screen's size). A graphics
    // card always draws at the screen's size.
    static constexpr float kSoftwareRenderScale = 0.67f, kMinRenderScale = 0.25f;
    void setRenderScale(float scale);
    [[nodiscard]] float renderScale() const { return renderScale_; }

    [[nodiscard]] long long framesDrawn() const { return framesDrawn_; }
    [[nodiscard]] int drawCalls() const;

    void sceneUnloading() override;
    void render() override;

private:
    void writeScreenshots(int width, int height, const std::vector<unsigned char>& rgba);

    Engine& engine_;
    RenderSettings settings_;
    std::unique_ptr<gl::GlRenderer> gl_;
    std::string windowError_;
    std::vector<std::filesystem::path> pendingScreenshots_;
    int failedScreenshots_ = 0;
    ScreenSize windowedSize_;  // where leaving full screen goes back to
    bool headlessFullscreen_ = false;
    int multisampling_ = 4;
    bool lowQuality_ = false;
    float renderScale_ = kSoftwareRenderScale;
    long long framesDrawn_ = 0;
};

}  // namespace platform
