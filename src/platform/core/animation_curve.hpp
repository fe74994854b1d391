#pragma once
// A curve of keyframes, evaluated with Hermite interpolation between them; constant before
// the first key and after the last.
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool constant = false;  // hold this key's value until the next key
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    [[nodiscard]] static AnimationCurve linear(float t0, float v0, float t1, float v1);

    [[nodiscard]] float evaluate(float t) const;
    [[nodiscard]] float duration() const { return keys.empty() ? 0 : keys.back().time - keys.front().time; }
    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

}  // namespace platform
