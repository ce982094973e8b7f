// Receiver choice for passes and crosses, and geometry on the ball's path and the opponents.
#include "gameplay/Player.h"

#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/Court.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Transform.h"
#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Mathf;
using engine::Vector3;

// Answers one footballer's questions about space: whom to pass to, where the ball is heading and
// which opponent is in the way. The searches scan a team's Players up to PlayerCount, and both
// receiver searches start at slot 1, leaving out slot 0. FindTargetPlayer stores its choice in the
// footballer and his team; the other queries return their answer and store nothing. The team, its
// OtherTeam, the main ball and the main court must be set before the calls that use them.
constexpr float CrossZoneWidth = 0.6f;      // outer 40 % of the half-width
constexpr float CrossZoneDepth = 40.0f;     // from the goal line attacked
constexpr float CrossReceiverRange = 100.0f;
constexpr float FacingReceiverAngle = 30.0f;
constexpr float AIPassAngle = 90.0f;
constexpr float AIPassRange = 20.0f;
constexpr float ClosestRange = 200.0f;
constexpr float PathBlockRange = 10.0f;
constexpr float PathBlockAngle = 20.0f;
constexpr float FrontRange = 7.0f;
constexpr float FrontAngle = 50.0f;

Vector3 PositionOf(const Player* p) { return p->transform()->position(); }

}  // namespace

void Player::FindTargetPlayer() {
    const TeamControl& team = *PlayerTeam;
    // Out of attack, TargetPlayer and InCrossPosition keep their last values.
    if (!team.Attack) return;
    const Vector3 me = transform()->position();
    const Vector3 field = Court::MainCourt->FieldSize;
    // FieldSize holds half-extents. With x = 50, z = 30 and an attack towards +x, the cross zone
    // is where |z| is at least 18 and x is at least 10.
    InCrossPosition = Mathf::Abs(me.z) >= CrossZoneWidth * field.z &&
                      Mathf::Abs(me.x - team.AttackDirection.x * field.x) <= CrossZoneDepth;
    Player* best = nullptr;
    float bestDistance = 0;
    const Vector3 goal = team.OtherTeam->GoalCenter;
    const Vector3 forward = Forward();
    for (int i = 1; i < team.PlayerCount; ++i) {
        Player* mate = team.Players[size_t(i)];
        if (mate == this) continue;
        const Vector3 at = PositionOf(mate);
        float distance;
        // A cross looks for the mate nearest the opposing goal, wherever the footballer faces;
        // otherwise the mate nearest to him wins, but only within 30 degrees of his facing.
        if (InCrossPosition) {
            distance = Vector3::Distance(at, goal);
            if (distance >= CrossReceiverRange) continue;
        } else {
            if (Vector3::Angle(at - me, forward) >= FacingReceiverAngle) continue;
            distance = Vector3::Distance(at, me);
        }
        if (!best || distance < bestDistance) {
            best = mate;
            bestDistance = distance;
        }
    }
    // Finding nobody clears his own target, while the team keeps its last receiver.
    TargetPlayer = best;
    if (best) PlayerTeam->m_TargetPlayer = best;
}

// The first team-mate in front within range, not the nearest.
Player* Player::FindPlayerToPass() const {
    const TeamControl& team = *PlayerTeam;
    const Vector3 me = transform()->position();
    const Vector3 forward = Forward();
    for (int i = 1; i < team.PlayerCount; ++i) {
        Player* mate = team.Players[size_t(i)];
        if (mate == this) continue;
        const Vector3 offset = PositionOf(mate) - me;
        // Angle has no sign, so 90 degrees covers the whole half in front of him, without the
        // exact sideways line.
        if (Vector3::Angle(offset, forward) < AIPassAngle && offset.magnitude() < AIPassRange) return mate;
    }
    return nullptr;
}

Player* Player::ClosestPlayer() const {
    const TeamControl& team = *PlayerTeam;
    const Vector3 me = transform()->position();
    Player* best = nullptr;
    // Starting from the range limit instead of a null check means mates 200 or more away never
    // win, and null is returned if all are that far.
    float bestDistance = ClosestRange;
    for (int i = 0; i < team.PlayerCount; ++i) {
        Player* mate = team.Players[size_t(i)];
        if (mate == this) continue;
        const float distance = Vector3::Distance(PositionOf(mate), me);
        if (distance < bestDistance) {
            best = mate;
            bestDistance = distance;
        }
    }
    if (!best) engine::Debug::Log("Cant Find");
    return best;
}

// The footballer's own height is kept, the point's is dropped.
float Player::HDistanceToPosition(Vector3 pos) const {
    return Vector3::Distance(transform()->position(), Horizontal(pos));
}

bool Player::BallMovesTowardsMe() const {
    const Vector3 f = transform()->position();
    const Vector3 b = Ball::MainBall->transform()->position();
    const Vector3 v = Ball::MainBall->HorVelocity;
    // Dot product of the ball-to-footballer offset and the ball's velocity: positive when the ball
    // is closing in, even if it will pass wide. A ball at rest gives 0, so false.
    return (f.x - b.x) * v.x + (f.z - b.z) * v.z > 0;
}

// The foot may lie behind the ball: t is not clamped.
Vector3 Player::ClosestPointToBallPath() const {
    const Vector3 f = transform()->position();
    const Vector3 b = Ball::MainBall->transform()->position();
    const Vector3 v = Ball::MainBall->HorVelocity;
    const float a = v.x * v.x + v.z * v.z;
    // A ball at rest has no path and would divide by zero, so its own ground point is the answer.
    if (a == 0) return {b.x, 0, b.z};
    // Projects the footballer onto the path; t is the ball's travel time. Ball at (0, 0) moving
    // (2, 0), footballer at (6, 3): t = 12 / 4 = 3, giving the point (6, 0).
    const float t = ((f.x - b.x) * v.x + (f.z - b.z) * v.z) / a;
    return {b.x + t * v.x, 0, b.z + t * v.z};
}

// The goal plane is x = GoalCenter.x; the crossing may lie behind the ball.
Vector3 Player::BallOnGoalPlanePosition() const {
    const Vector3 b = Ball::MainBall->transform()->position();
    const Vector3 direction = Ball::MainBall->HorVelocity.normalized();
    // A ball at rest or rolling parallel to the goal line never meets the plane, and the division
    // below would blow up.
    if (Mathf::Abs(direction.x) < 1e-6f) return b;
    // This is his own team's goal. From x = 10 towards x = 50 with direction (0.8, 0.6) the
    // distance is 50, so z shifts by 30.
    const float distance = (PlayerTeam->GoalCenter.x - b.x) / direction.x;
    return b + distance * direction;
}

Player* Player::IsOpponentInPath() const {
    const TeamControl& other = *PlayerTeam->OtherTeam;
    const Vector3 me = transform()->position();
    const Vector3 path = Horizontal(MoveTarget - me);
    for (int i = 0; i < other.PlayerCount; ++i) {
        Player* opponent = other.Players[size_t(i)];
        const Vector3 offset = Horizontal(PositionOf(opponent) - me);
        // Takes the first match in list order, not the nearest. The distance to MoveTarget is not
        // compared, so an opponent beyond the target but within 10 units also counts.
        if (offset.magnitude() <= PathBlockRange && Vector3::Angle(offset, path) <= PathBlockAngle) return opponent;
    }
    return nullptr;
}

Player* Player::IsOpponentInFront() const {
    const TeamControl& other = *PlayerTeam->OtherTeam;
    const Vector3 me = transform()->position();
    // Measured against his facing, where IsOpponentInPath uses the line to MoveTarget.
    const Vector3 forward = Forward();
    for (int i = 0; i < other.PlayerCount; ++i) {
        Player* opponent = other.Players[size_t(i)];
        const Vector3 offset = PositionOf(opponent) - me;
        if (offset.magnitude() <= FrontRange && Vector3::Angle(offset, forward) <= FrontAngle) return opponent;
    }
    return nullptr;
}

// Every brain of both teams faces the ball for a frame, then chooses again.
void Player::ResetPlayersJob() {
    for (const TeamControl* team : {PlayerTeam, PlayerTeam->OtherTeam}) {
        for (int i = 0; i < team->PlayerCount; ++i) team->Players[size_t(i)]->AIControl->StartJob(Jobs::WaitForPass, 0);
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
