#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the parent/child tree.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {

class GameObject;

enum class Space { World, Self };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    [[nodiscard]] GameObject& gameObject() const { return owner_; }

    // Local pose (relative to the parent).
    [[nodiscard]] const Vec3& localPosition() const { return localPosition_; }
    [[nodiscard]] const Quat& localRotation() const { return localRotation_; }
    [[nodiscard]] const Vec3& localScale() const { return localScale_; }
    [[nodiscard]] Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; moved(); }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); moved(); }
    void setLocalScale(const Vec3& s) { localScale_ = s; moved(); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = quatFromEuler(degrees); moved(); }

    // Grows whenever this transform or one above it is posed or re-parented: what keeps a copy
    // of the world pose (a static collider) compares it instead of the pose itself.
    [[nodiscard]] std::uint64_t worldPoseStamp() const;

    // World pose.
    [[nodiscard]] Vec3 position() const;
    [[nodiscard]] Quat rotation() const;
    [[nodiscard]] Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    [[nodiscard]] Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    [[nodiscard]] Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    [[nodiscard]] Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    [[nodiscard]] Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    [[nodiscard]] Mat4 localToWorld() const;
    [[nodiscard]] Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    [[nodiscard]] Vec3 transformPoint(const Vec3& p) const;
    [[nodiscard]] Vec3 inverseTransformPoint(const Vec3& p) const;

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void lookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

    // Tree.
    [[nodiscard]] Transform* parent() const { return parent_; }
    [[nodiscard]] Transform* root();
    // Re-parents; with keepWorldPose the object stays where it is in the world.
    void setParent(Transform* parent, bool keepWorldPose = true);
    [[nodiscard]] int childCount() const { return int(children_.size()); }
    [[nodiscard]] Transform* child(int index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    [[nodiscard]] Transform* find(std::string_view path) const;
    [[nodiscard]] bool isChildOf(const Transform& other) const;
    [[nodiscard]] int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    void moved() { stamp_ = ++poseChanges_; }

    inline static std::uint64_t poseChanges_ = 0;  // over the whole run
    std::uint64_t stamp_ = 0;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // localToWorld as of the world pose stamp it was made at: positions, colliders and the
    // renderer ask for it many times a step, and most of the scene never moves.
    mutable Mat4 world_{1.0f};
    mutable std::uint64_t worldStamp_ = std::uint64_t(-1);
};

}  // namespace platform
