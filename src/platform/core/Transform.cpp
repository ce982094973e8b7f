// Transform hierarchy: world values are composed from the parent chain on demand.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

// Multiplies scales axis by axis up the chain and ignores rotation, so under a rotated, unevenly
// scaled parent it is only approximate.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 direction = worldTarget - position();
    // A target at this very position gives no direction to face, so the rotation is left as it
    // was.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset; InverseTransformPoint must undo these in the opposite
    // order.
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// The recursion undoes the root's transform first and this one's last.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation) * (p - localPosition);
    // An axis scaled to zero has lost its coordinate, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Read before parent_ changes, because the world pose is composed through the current parent.
    // Only position and rotation are restored below; localScale is kept, so lossyScale can change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    bool wasActive = gameObject_->activeInHierarchy();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    gameObject_->RefreshHierarchyActivity();
    gameObject_->OnHierarchyActivityMayHaveChanged(wasActive);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Rotates only the stretch up to this transform, so the others keep their order: moving C in A
    // B C D gives C A B D.
    std::rotate(siblings.begin(), std::find(siblings.begin(), siblings.end(), this),
                std::find(siblings.begin(), siblings.end(), this) + 1);
}

// At each level the first child with the name wins, with no backtracking into a later namesake. An
// empty path returns this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject_->name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
