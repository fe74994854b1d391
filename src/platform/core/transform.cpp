/*
 * Derives world poses from local ones up the parent chain, and edits the hierarchy. Local
 * position, rotation and scale are what is stored; the world setters convert through the parent,
 * and localToWorld rebuilds its cached matrix when the stamps on the way up have changed. A direct
 * write to a local value or to parent_ must be followed by moved(), or the cached matrices go
 * stale. Reparenting also keeps the child lists, the scene's roots and the active state in step.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace platform {

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotation, so it is only approximate under a
    // rotated parent with uneven scale.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

std::uint64_t Transform::worldPoseStamp() const {
    std::uint64_t stamp = stamp_;
    // The newest stamp wins: with 5 here, 9 on the parent and 3 above it, the result is 9.
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    moved();
}

void Transform::setRotation(const Quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    moved();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Mat4 Transform::localToWorld() const {
    // Every change of a pose or a parent on the way up bumps a stamp there (moved()).
    const std::uint64_t stamp = worldPoseStamp();
    if (stamp == worldStamp_) return world_;
    // Acts on a point from right to left: scale, then rotate, then move.
    const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldStamp_ = stamp;
    return world_;
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1.0f)); }

void Transform::translate(const Vec3& delta, Space space) {
    // A Self delta is turned but not scaled, so a length of 1 moves one world unit whatever the
    // object's scale.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = quatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * r);
    else setRotation(r * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(dir) > 1e-6f) setRotation(lookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before parent_ changes, since all of these are worked out through the old parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    owner_.detachFromParent();
    parent_ = newParent;
    moved();
    if (parent_) parent_->children_.push_back(this);
    else if (owner_.scene()) owner_.scene()->addRoot(owner_);
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // Divides out the parent's scale with its sign: a world scale of 6 under a parent of -2
        // gives -3. The lower bound keeps a zero axis from dividing by zero.
        localScale_ = worldScale / glm::max(glm::abs(ps), Vec3(1e-6f)) * glm::sign(ps + Vec3(1e-9f));
        moved();
    }
    owner_.hierarchyActivityChanged(wasActive);
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[size_t(index)] : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    // Each turn takes one name off the front: "A/B" finds A among the children, then B among A's.
    // The first child of that name is taken, with no return to a later namesake.
    while (!path.empty() && t) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and counts as not found.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_.sceneRoots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return int(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : owner_.sceneRootsMutable();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index counts the remaining siblings: moving A to 2 in A, B,
    // C gives B, C, A.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

// An index past the end is clamped to the last place.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

}  // namespace platform
