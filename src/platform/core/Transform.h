// Position, rotation and scale of a scene object, local to its parent.
#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    // Inline: most movers are roots, whose world values are their local ones.
    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vector3 worldPosition) {
        localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    void SetRotation(Quaternion worldRotation) {
        localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
        localRotation = localRotation.normalized();
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(Vector3 localEulerDegrees) { localRotation = localRotation * Quaternion::Euler(localEulerDegrees); }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Matrix4x4 localToWorldMatrix() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    // Moves this transform to the front of its parent's children (drawn first, beneath its siblings).
    void SetAsFirstSibling();
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_[size_t(index)]; }
    // Direct child by name, or a path "a/b/c" through children.
    Transform* Find(std::string_view path) const;
    Transform* root();

private:
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
