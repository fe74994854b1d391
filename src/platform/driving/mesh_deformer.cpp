/*
 * Keeps two copies of a mesh's vertices, as made and as dented. Dents and repairs measure in
 * metres by multiplying with the scale, then divide it out again to store local positions.
 */
#include "platform/driving/mesh_deformer.hpp"

namespace platform {

// The scale is made positive and kept off zero because offsets are divided by it.
MeshDeformer::MeshDeformer(std::vector<Vec3> original, const Vec3& scale)
    : original_(std::move(original)), current_(original_), scale_(glm::max(glm::abs(scale), Vec3(1e-4f))) {}

float MeshDeformer::nextRandom() {
    // xorshift32: cheap, and a run repeats exactly.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return float(seed_ & 0xffffff) / float(0xffffff);
}

bool MeshDeformer::dent(const Vec3& point, const Vec3& push, const DentSettings& settings) {
    if (settings.radius <= 0 || push == Vec3(0)) return false;
    bool moved = false;
    for (size_t i = 0; i < current_.size(); ++i) {
        const Vec3 at = current_[i] * scale_;
        const float d = glm::length(at - point);
        if (d >= settings.radius) continue;
        float share = 1 - d / settings.radius;
        // Varies the push between 0.6 and 1.4 times its share.
        if (settings.randomize) share *= 0.6f + 0.8f * nextRandom();
        // Measured from the vertex as made, so the maximum limits repeated dents together, not
        // each one.
        Vec3 offset = at + push * share - original_[i] * scale_;
        const float length = glm::length(offset);
        if (length > settings.maximum) offset *= settings.maximum / length;
        current_[i] = original_[i] + offset / scale_;
        moved = true;
    }
    damaged_ = damaged_ || moved;
    return moved;
}

bool MeshDeformer::repair(float step, float snap) {
    bool whole = true;
    for (size_t i = 0; i < current_.size(); ++i) {
        const Vec3 back = (original_[i] - current_[i]) * scale_;
        const float length = glm::length(back);
        // Also catches a vertex already home, where the division below would be by zero.
        if (length <= step) current_[i] = original_[i];
        else current_[i] += back * (step / length) / scale_;
        if (glm::length((original_[i] - current_[i]) * scale_) > snap) whole = false;
    }
    if (whole) {
        current_ = original_;
        damaged_ = false;
    }
    return whole;
}

}  // namespace platform
