// Steering primitives of the footballer: walk to a point, turn, face, and the ball's reach.
#include "gameplay/Player.h"

#include <cmath>
#include <cstring>

#include "gameplay/Ball.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr float ArrivalDistance = 0.1f;
constexpr float TurnDegreesPerSecond = 800.0f;
constexpr float SnapDegrees = 5.0f;
constexpr float ReachHeight = 1.0f;
constexpr float ReachRadius = 2.0f;

// Whether Vector3::Angle(from, to) <= SnapDegrees. Away from the limit the squares of the dot
// product and the lengths decide, with no root, division or arc cosine; only close to it, or
// for vectors so short that Angle calls them zero, is the angle itself measured.
bool WithinSnap(Vector3 from, Vector3 to) {
    static const float snapCosine = std::cos(SnapDegrees * engine::Mathf::Deg2Rad);
    constexpr float margin = 1e-4f;  // in the cosine: about 0.07 degrees here, far above float error
    const float lengths = from.sqrMagnitude() * to.sqrMagnitude();
    if (lengths >= 1e-28f) {
        const float dot = Vector3::Dot(from, to);
        if (dot <= 0) return false;
        const float high = snapCosine + margin, low = snapCosine - margin;
        if (dot * dot > high * high * lengths) return true;
        if (dot * dot < low * low * lengths) return false;
    }
    return Vector3::Angle(from, to) <= SnapDegrees;
}

}  // namespace

// Nobody turns in these states, not even by facing a point at once.
bool Player::InFrozenState() const {
    return InState({PlayerStates::Tackle, PlayerStates::Falling, PlayerStates::Fall, PlayerStates::GetUp});
}

Vector3 Player::Forward() const { return transform()->forward(); }

// A zero direction keeps the present facing.
void Player::SetForward(Vector3 direction) {
    if (direction.sqrMagnitude() < 1e-10f) return;
    engine::Transform* t = transform();
    if (t->parent()) {
        t->SetForward(direction);
        return;
    }
    // A footballer who stands or runs straight asks for the very same facing frame after frame.
    if (std::memcmp(&direction, &facedDirection_, sizeof direction) != 0) {
        t->SetForward(direction);
        facedDirection_ = direction;
        facedRotation_ = t->localRotation;
    }
    t->localRotation = facedRotation_;
}

void Player::MoveTowardTarget() {
    MoveDirection = Horizontal(MoveTarget - transform()->position());
    if (MoveDirection.magnitude() <= ArrivalDistance) return;
    MoveDirection.Normalize();
    SetCommand(PlayerCommandes::Move);
}

void Player::RotateTowardDirection(Vector3 dir) {
    if (InFrozenState()) return;
    const Vector3 target = Horizontal(dir);
    if (target.sqrMagnitude() < 1e-10f) return;
    const Vector3 forward = Forward();
    if (WithinSnap(forward, target)) {
        SetForward(target);
        return;
    }
    // A step may overshoot; the next frame snaps or turns back.
    const float side = Vector3::Cross(forward, target).y < 0 ? -1.0f : 1.0f;
    const float step = side * TurnDegreesPerSecond * engine::Time::deltaTime;
    transform()->localRotation = transform()->localRotation * engine::Quaternion::AngleAxis(step, Vector3::up());
}

void Player::RotateTowardPosition(Vector3 pos) {
    if (InFrozenState()) return;
    RotateTowardDirection(Horizontal(pos - transform()->position()));
}

bool Player::RotateTowardPosition(Vector3 pos, float MinAngle) {
    if (InFrozenState()) return false;
    const Vector3 dir = Horizontal(pos - transform()->position());
    RotateTowardDirection(dir);
    return Vector3::Angle(dir, Forward()) <= MinAngle;
}

void Player::LookAtTarget(Vector3 pos) {
    if (InFrozenState()) return;
    SetForward(Horizontal(pos - transform()->position()));
}

bool Player::BallToPlayerPosition() const {
    const Vector3 b = Ball::MainBall->transform()->position();
    const Vector3 f = transform()->position();
    return b.y >= f.y && b.y <= f.y + ReachHeight && Horizontal(b - f).magnitude() <= ReachRadius;
}

}  // namespace Varnel::Dorvalo::Gameplay
