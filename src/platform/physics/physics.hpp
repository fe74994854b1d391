#pragma once
// World queries and settings for components: ray casts against the colliders of the chosen
// layers, and gravity. Queries see the world as the last physics step left it, plus colliders
// added since.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

constexpr std::uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;

    [[nodiscard]] Rigidbody* rigidbody() const;
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
};

// Which colliders a ray may hit. A plain layer mask converts to one.
struct RayFilter {
    std::uint32_t layerMask = kAllLayers;
    bool hitTriggers = false;
    const Rigidbody* ignoreBody = nullptr;  // e.g. the car casting its own wheel rays

    RayFilter() = default;
    RayFilter(std::uint32_t mask) : layerMask(mask) {}  // NOLINT: a mask is the common case
};

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance; false when nothing is hit.
    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kUnlimited,
                        const RayFilter& filter = {});
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                        const RayFilter& filter = {});
    // Every hit along the ray, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                                            float maxDistance = kUnlimited, const RayFilter& filter = {});

    [[nodiscard]] static Vec3 gravity();
    static void setGravity(const Vec3& gravity);
};

}  // namespace platform
