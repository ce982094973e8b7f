// The AI brain of one footballer: holds his current job and writes his commands each frame.
#pragma once
#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {

class Player;

// The brain never moves its footballer: it writes his targets and command flags and calls his
// steering primitives; his own state machine does the rest. Its object is active only while the
// footballer is AI-controlled.
class AIPlayerControl : public engine::Component {
public:
    Player* Owner = nullptr;
    Jobs Job = Jobs::None;
    float JobStartTime = 0;
    float JobDelay = 0;
    bool CanChangeDirection = true;

    void Start() override;
    void Update() override;

    // The one way every other class sets a job.
    void StartJob(Jobs j, float d);
    bool JobEndTime() const;
    bool JobWaitedFor(float t) const;
    void EnableChangeDirection();

    // Job choice and the per-job dispatch (AIPlayerControlJobs.cpp).
    void ChangeJobControl();
    void RunJob();

private:
    void EndOutdatedPlaceJob();

    // Job bodies, each in the file that groups its kind.
    // AIPlayerControlJobs.cpp: waiting, set pieces, celebration, run-in.
    void WaitStep();
    void WaitToFreeKickStep();
    void ChaseHeroStep();
    void RunToInitPositionStep();
    // AIPlayerControlAttack.cpp: support and carrying the ball.
    void HelpAttackerStep();
    void PushForwardStep();
    void AttackStep();
    void AttackTowardsGoalStep();
    void KickJobStep();
    void PassSearch();
    void SideStep(float reenableDelay);
    // AIPlayerControlDefend.cpp: winning the ball back and keeping goal.
    void ChaseBallStep();
    void ChaseBallOwnerStep();
    void FallBackStep();
    void DefendPositionStep();
    void GoalKeepStep();
    void GoalKeepDefenceStep();
    void BallInHandStep();
    // Asks for a tackle on the ball's owner. Against the human's footballer the request stands
    // only once he has been in reach for a human's reaction time, not from the first frame.
    void AskForTackle();

    int lastTackleAskFrame_ = -2;
    float tackleAskSince_ = 0;
};

}  // namespace Varnel::Dorvalo::Gameplay
