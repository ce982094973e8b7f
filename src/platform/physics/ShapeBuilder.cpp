// Collider shapes at world scale. Box margins shrink on thin boxes so that a 6 cm post keeps
// its size (Bullet's default 4 cm margin would swallow it).
#include "platform/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletHeap.h"

namespace engine::bullet {
namespace {

constexpr float kMinimumDimension = 1e-4f;  // keeps degenerate sizes from breaking Bullet
constexpr float kDefaultBoxMargin = 0.04f;

Vector3 AbsScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

BuiltShape BuildBox(const ShapeDesc& desc, Vector3 scale) {
    Vector3 half = Vector3::Scale(AbsScale(desc.size), scale) * 0.5f;
    half = Vector3::Max(half, {kMinimumDimension, kMinimumDimension, kMinimumDimension});
    float smallest = std::min({half.x, half.y, half.z});
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(std::min(kDefaultBoxMargin, 0.25f * smallest));
    return {std::move(box), smallest};
}

BuiltShape BuildSphere(const ShapeDesc& desc, Vector3 scale) {
    float r = std::max(std::fabs(desc.radius) * std::max({scale.x, scale.y, scale.z}), kMinimumDimension);
    return {std::make_unique<btSphereShape>(r), r};
}

BuiltShape BuildCapsule(const ShapeDesc& desc, Vector3 scale) {
    const int axis = std::clamp(desc.axis, 0, 2);
    const float axisScale = scale[axis];
    const float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(std::fabs(desc.radius) * radialScale, kMinimumDimension);
    // Bullet's height is the distance between the cap centres.
    const float cylinder = std::max(std::fabs(desc.height) * axisScale - 2.0f * r, 0.0f);
    std::unique_ptr<btConvexShape> shape;
    if (axis == 0)
        shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 2)
        shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else
        shape = std::make_unique<btCapsuleShape>(r, cylinder);
    return {std::move(shape), r};
}

}  // namespace

BuiltShape BuildShape(const ShapeDesc& desc, Vector3 lossyScale) {
    BulletHeap::Install();  // a shape is the first thing of Bullet's that a scene makes
    Vector3 scale = AbsScale(lossyScale);
    switch (desc.kind) {
        case ShapeDesc::Kind::Box: return BuildBox(desc, scale);
        case ShapeDesc::Kind::Capsule: return BuildCapsule(desc, scale);
        case ShapeDesc::Kind::Sphere: break;
    }
    return BuildSphere(desc, scale);
}

}  // namespace engine::bullet
