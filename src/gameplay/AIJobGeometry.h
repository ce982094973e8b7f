// Small shared reads of the match that the AI job bodies make every frame.
#pragma once
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay::AIJob {

using engine::Vector3;

inline Vector3 BallPosition() { return Ball::MainBall->transform()->position(); }
inline Player* BallOwner() { return Ball::MainBall->Owner; }
inline bool InPlay() { return GameControl::GeneralGameControl->GameState == GameStates::Play; }

inline Vector3 Position(const Player& p) { return p.transform()->position(); }
inline float DistanceTo(const Player& p, Vector3 point) { return Vector3::Distance(Position(p), point); }
// G: the centre of the goal his team attacks.
inline Vector3 OpponentGoal(const Player& p) { return p.PlayerTeam->OtherTeam->GoalCenter; }
inline bool IsKeeper(const Player* p) { return p && p->PlayerRole == PlayerRoles::GoalKeeper; }
inline bool TeamIsAI(const Player& p) { return p.PlayerTeam->ControlType == ControlTypes::AI; }

// Beyond his attack spot along the attack direction; `orEqual` counts standing level with it.
inline bool PassedAttackPosition(const Player& p, bool orEqual) {
    const float direction = p.PlayerTeam->AttackDirection.x;
    const float x = Position(p).x;
    const float spot = p.AttackPosition.x;
    if (direction > 0) return orEqual ? x >= spot : x > spot;
    if (direction < 0) return orEqual ? x <= spot : x < spot;
    return false;
}

// "Move to T": set the target and steer toward it.
inline void MoveTo(Player& p, Vector3 target) {
    p.MoveTarget = target;
    p.MoveTowardTarget();
}

}  // namespace Varnel::Dorvalo::Gameplay::AIJob
