#pragma once
// The sun's depth map: a depth texture the mesh pass renders the casters into from the sun,
// and samples (with hardware comparison) when it lights the world.
namespace platform::gl {

class ShadowMap {
public:
    explicit ShadowMap(int resolution);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map as the render target and clears it.
    void begin();
    void bind(int unit) const;
    [[nodiscard]] int resolution() const { return resolution_; }

private:
    int resolution_;
    unsigned framebuffer_ = 0, depth_ = 0;
};

}  // namespace platform::gl
