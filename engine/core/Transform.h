#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of a scene object. Conventions: y is up; a positive angle about y turns +z towards
// +x (clockwise seen from above); Euler angles are in degrees and applied z, then x, then y;
// reading them back gives 0 .. 360.
class Transform final : public Component {
  public:
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};

    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }

    // Turns by Euler angles about the object's own axes.
    void Rotate(const glm::vec3& degrees);
    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(std::string_view childName) const;

    bool WantsFrames() const override { return false; }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

  private:
    friend class World;
    friend class GameObject;
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 eulerHint_{0.0f};
    bool hasEulerHint_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
