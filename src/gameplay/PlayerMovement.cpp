// Steering primitives of the footballer: walk to a point, turn, face, and the ball's reach.
#include "gameplay/Player.h"

#include <algorithm>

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


}  // namespace

bool Player::InState(std::initializer_list<PlayerStates> states) const {
    return std::find(states.begin(), states.end(), PlayerState) != states.end();
}

// Nobody turns in these states, not even by facing a point at once.
bool Player::InFrozenState() const {
    return InState({PlayerStates::Tackle, PlayerStates::Falling, PlayerStates::Fall, PlayerStates::GetUp});
}

Vector3 Player::Forward() const { return transform()->forward(); }

// A zero direction keeps the present facing.
void Player::SetForward(Vector3 direction) {
    if (direction.sqrMagnitude() < 1e-10f) return;
    transform()->SetForward(direction);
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
    float angle = Vector3::Angle(forward, target);
    if (Vector3::Cross(forward, target).y < 0) angle = -angle;
    if (engine::Mathf::Abs(angle) <= SnapDegrees) {
        SetForward(target);
        return;
    }
    // A step may overshoot; the next frame snaps or turns back.
    const float step = engine::Mathf::Sign(angle) * TurnDegreesPerSecond * engine::Time::deltaTime;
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
