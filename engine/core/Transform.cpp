// Transform: placement of a scene object.

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Computes world placement from local position, rotation and scale by walking up the parents on
// each call; nothing is cached, so writes to the public local fields take effect at once. World
// setters convert back into the parent's space and store local values. Rotation is kept as a
// quaternion, with the last Euler angles set beside it as a hint that any direct rotation change
// drops. SetParent relinks the tree and tells the World when scene or active state changes.
float NormalizeDegrees(float v, bool snap) {
    double d = std::fmod(static_cast<double>(v), 360.0);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (d < 0.0)
        d += 360.0;
    if (snap) {
        const double r = std::round(d);
        // Hides rounding noise from the quaternion: 89.99999 reads as 90.
        if (std::abs(d - r) < 1e-4)
            d = r;
    }
    // Snapping can round 359.99999 up to 360, which has to read as 0.
    if (d >= 360.0)
        d -= 360.0;
    return static_cast<float>(d);
}

}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so this turns about z, then x, then y. QuatToEuler relies
    // on the same order.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    // Rounding can push the sine slightly past 1, for which asin would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    // Looking straight up or down, y and z turn about the same axis and cannot be told apart, so
    // the other branch puts the whole turn into y.
    if (std::cos(x) > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalizeDegrees(glm::degrees(x), true), NormalizeDegrees(glm::degrees(y), true),
            NormalizeDegrees(glm::degrees(z), true)};
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    hasEulerHint_ = false;
}

glm::vec3 Transform::localEulerAngles() const {
    // Angles read back from a quaternion may be another triple for the same rotation: (100, 0, 0)
    // comes out as (80, 180, 180). The hint returns what was set, brought into one turn.
    if (hasEulerHint_)
        return eulerHint_;
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    // Not snapped, since these are the caller's own numbers rather than computed ones.
    eulerHint_ = {NormalizeDegrees(degrees.x, false), NormalizeDegrees(degrees.y, false),
                  NormalizeDegrees(degrees.z, false)};
    hasEulerHint_ = true;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition, 1.0f))
                   : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves world = parent * local for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    // Without a parent, local and world agree, so the exact hint can be used; under a parent the
    // combined rotation has to be decomposed.
    return parent_ ? QuatToEuler(rotation()) : localEulerAngles();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    if (!parent_) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between the levels, so it is only approximate
    // when a rotated child sits under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation applies scale before rotation; the position in the last
    // column comes after both.
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.0f);
    return m;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Needs a non-zero scale on each axis all the way up, or the matrix has no inverse.
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Uses the rotation only, so position and scale have no effect and the length is kept.
    return rotation() * local;
}

void Transform::Rotate(const glm::vec3& degrees) {
    SetLocalRotation(localRotation_ * EulerToQuat(degrees));
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child; SetParent needs
    // that to refuse self-parenting.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A failed branch does not end the search: for "Arm/Hand", a first Arm without a Hand is
        // passed over for the next Arm.
        if (auto* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
    if (newParent == parent_)
        return;
    if (newParent && newParent->IsChildOf(*this))
        return;  // would make a cycle
    // State and world placement must be read before the links change, as they all depend on the
    // old parent.
    const bool wasActive = gameObject().activeInHierarchy();
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    World& world = World::Current();
    // The object's whole branch moves along, so that it shares the new parent's scene. Detaching
    // to no parent leaves the scene as it is.
    if (parent_ && parent_->gameObject().scene() != gameObject().scene())
        world.MoveToScene(gameObject(), *parent_->gameObject().scene());
    if (keepWorldPlacement) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local 0.5. A parent scale of 0 cannot be
        // divided out, so the world scale is stored instead.
        localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Comes last, so that OnEnable and OnDisable see the final parent and placement.
    if (gameObject().activeInHierarchy() != wasActive)
        world.OnActiveChanged(gameObject(), wasActive);
}

}  // namespace engine
