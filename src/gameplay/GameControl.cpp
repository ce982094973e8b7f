// Match creation, the per-frame state machine, pause and slow motion.
#include "gameplay/GameControl.h"

#include <algorithm>
#include <cmath>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Court.h"
#include "gameplay/Goal.h"
#include "gameplay/Joystick.h"
#include "gameplay/MatchStats.h"
#include "gameplay/MatchTrace.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCreator.h"
#include "gameplay/Refery.h"
#include "gameplay/TeamControl.h"
#include "gameplay/TimeControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/FadeSystem.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::Gameplay {

using engine::Time;
using engine::Vector3;

namespace {
// Builds a match on start and then runs it as a state machine. Update drains the clock and moves
// timed states on, while LateUpdate looks for goals and outs after the frame's updates. StartState
// stamps the time from which each state's delay is measured. A stoppage picks OwnerTeam and, for
// an out, the restart spot; once the delay is over StageRestart reads both, so they must be set by
// then. Ball ownership, the players' OwnBall flags and the teams' Attack flags are shared state
// that the possession methods change together.
constexpr float RefereeStartInside = 6.0f;  // metres inside the near touch line
constexpr float GoalParticleLifetime = 3.0f;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

void GameControl::Awake() {
    GeneralGameControl = this;
    MatchStats::Reset();  // a rematch starts its figures afresh
}

// The match is built in Start because CreateMatch reads Court::MainCourt, which Court sets in its
// Awake.
void GameControl::Start() { CreateMatch(); }

// With a limit of 300 s and 225 s left this gives 0.25. A limit of zero or less gives 0 and avoids
// the division.
float GameControl::ElapsedShare() const {
    if (MatchLimitTime <= 0) return 0;
    return engine::Mathf::Clamp(1 - MatchTime / MatchLimitTime, 0.0f, 1.0f);
}

// Needs m_Contents and m_DataStorage to be set. The order counts: teams exist before the kick-off
// is drawn, are linked and given their data before the squads are set up, and are full before
// AllPlayers is gathered.
void GameControl::CreateMatch() {
    const ScriptableObjects::Content& content = *m_Contents;
    ScriptableObjects::DataStorage& store = *m_DataStorage;

    engine::Template::Named(content.m_Balls[size_t(store.Ball)].ObjPrefab).Instantiate(BallSpawn, {});
    LandPoint = LandPointPrefab.Instantiate();

    // GoalTrigger1 stands at -x, the end Team1 defends first; UpdateMatchHalf swaps the pair.
    Goal1 = Court::MainCourt->GoalTrigger1;
    Goal2 = Court::MainCourt->GoalTrigger2;

    TeamControl* first = TeamPrefab1.Instantiate()->GetComponent<TeamControl>();
    TeamControl* second = TeamPrefab1.Instantiate()->GetComponent<TeamControl>();
    // Only the order of creation changes here; Team1 stays the human side either way.
    Team1 = CreateTeam2First ? second : first;
    Team2 = CreateTeam2First ? first : second;
    Team1->ControlType = ControlTypes::Player;
    PlayerTeam = Team1;
    Team1->InputType = engine::PlatformInfo::IsTouch() ? ControlInputTypes::Touch : ControlInputTypes::Keyboard;
    Team2->ControlType = ControlTypes::AI;
    SecondHalf = false;

    ChooseFirstKickOff();

    Team1->OtherTeam = Team2;
    Team2->OtherTeam = Team1;
    Team1->MyTeamData = &content.m_Teams[size_t(store.Team1ID)];
    Team2->MyTeamData = &content.m_Teams[size_t(store.Team2ID)];

    // Team1 defends -x and attacks +x in the first half.
    if (CreateTeam2First)
        TeamControl::SetupBothSquads(*Team2, +1, *Team1, -1);
    else
        TeamControl::SetupBothSquads(*Team1, -1, *Team2, +1);

    // Only the first PlayerCount slots of each team are taken. ClearPossession walks this list
    // without a null check on the player, so it must hold real players only.
    AllPlayers.clear();
    AllPlayers.insert(AllPlayers.end(), Team1->Players.begin(), Team1->Players.begin() + Team1->PlayerCount);
    AllPlayers.insert(AllPlayers.end(), Team2->Players.begin(), Team2->Players.begin() + Team2->PlayerCount);

    Refery* referee = PlayerCreator::GeneralCreator->CreateRefery();
    // With a half-width of 34 the referee starts at z = -28, six metres inside the line at -34.
    referee->transform()->SetPosition({0, 0, RefereeStartInside - Court::MainCourt->FieldSize.z});

    StartFadeIn(FadeSpeed);
    // The stored length is in minutes: 5 becomes 300 s, with half-time when 150 s are left.
    MatchTime = MatchLimitTime = float(store.MatchMaxTime) * 60.0f;
    StartState(GameStates::ShowField);
    CameraSequenceNum = 0;
    Invoke("SetupPlayersRunInside", RunInsideDelay, [this] { SetupPlayersRunInside(); });
}

void GameControl::ChooseFirstKickOff() {
    // In tutorial mode Team1 starts whatever is drawn. The draw stands first in the condition, so
    // it is made in that mode too.
    const bool team1Starts = engine::Random::Range(0, 2) == 0 || m_DataStorage->TutModeEnabled;
    StarterTeam = team1Starts ? 1 : 2;
    GiveKickOffTo(team1Starts ? Team1 : Team2);
}

void GameControl::GiveKickOffTo(TeamControl* team) {
    // Found by comparison, not through OtherTeam, because CreateMatch links the teams only after
    // the first kick-off has been given.
    TeamControl* other = team == Team1 ? Team2 : Team1;
    team->Attack = true;
    other->Attack = false;
    OwnerTeam = team;
}

// ---------------------------------------------------------------------------------------------
// State entry

void GameControl::StartState(GameStates state) {
    // State and start time are set before the entry work runs, so code called from there already
    // sees the new state. Only End and ReadyToStart have entry work; callers do the rest
    // themselves.
    GameState = state;
    StateStartTime = Time::time;
    MatchTrace::MatchState(state);
    if (state == GameStates::End)
        EnterEnd();
    else if (state == GameStates::ReadyToStart)
        EnterReadyToStart();
}

void GameControl::EnterEnd() {
    SetScreen(m_MatchUI, false);
    SetScreen(m_MatchEndMenuUI, true);
    SoundGallery::PlaySound("EndGame");
    // Also records where the ball is, which HoldBallNearExit needs in every frame of the End
    // state.
    ReleaseDeadBall();
    if (Team1->Score > Team2->Score) {
        Team1->SetGoalCelebrate();
        Team2->SetPlayersSad();
    } else if (Team2->Score > Team1->Score) {
        Team2->SetGoalCelebrate();
        Team1->SetPlayersSad();
    } else {
        Team1->SetPlayersSad();
        Team2->SetPlayersSad();
    }
}

// SetupMatchStart places the teams according to OwnerTeam, so the side kicking off must be chosen
// before this state is entered.
void GameControl::EnterReadyToStart() {
    SetScreen(m_MatchUI, true);
    SetCameraFollowBall();
    StartFadeIn(FadeSpeed);
    SetupMatchStart();
}

// ---------------------------------------------------------------------------------------------
// Each frame

void GameControl::Update() {
    // Slow motion has to stop here too: it counts real seconds, and running out during a pause
    // would set the time scale back to 1 and end the freeze.
    if (Pause) return;
    UpdateSlowMotion();
    UpdateState();
}

void GameControl::UpdateSlowMotion() {
    if (!SlowMoActive) return;
    // Real seconds: the time scale may have changed inside this frame, so scaled / scale is not.
    SlowMoTime -= Time::unscaledDeltaTime;
    if (SlowMoTime > 0) return;
    SlowMoTime = 0;
    SlowMoActive = false;
    Time::timeScale = 1;
}

void GameControl::UpdateState() {
    switch (GameState) {
        case GameStates::ShowField: UpdateShowField(); break;
        case GameStates::ReadyToStart: SetCameraDistanceFactor(0.5f); break;
        case GameStates::Play: UpdatePlay(); break;
        case GameStates::Goal: UpdateGoal(); break;
        // Out, BehindOut and Corner follow one pattern: brake the ball for RestartDelay, then
        // enter the matching kick or throw state and stage it.
        case GameStates::Out:
            SetCameraDistanceFactor(0.5f);
            HoldBallNearExit();
            AfterDelay(RestartDelay, GameStates::OutThrow, &GameControl::SetupOutThrow);
            break;
        case GameStates::BehindOut:
            SetCameraDistanceFactor(0.5f);
            HoldBallNearExit();
            AfterDelay(RestartDelay, GameStates::GoalKick, &GameControl::SetupGoalKick);
            break;
        case GameStates::Corner:
            SetCameraDistanceFactor(0.5f);
            HoldBallNearExit();
            AfterDelay(RestartDelay, GameStates::CornerKick, &GameControl::SetupCornerKick);
            break;
        case GameStates::MatchHalf: UpdateMatchHalf(); break;
        case GameStates::End: HoldBallNearExit(); break;
        default: break;  // staged restarts end with the kick; End is final
    }
}

// A dead ball (out of play, or play stopped for half-time or the end) brakes hard, as if caught
// by the boards and the crowd, stays within OutDrift of where play stopped and never sinks into
// the ground, so that the pause before the restart shows it there (beyond the boards there is no
// ground to stop it).
void GameControl::HoldBallNearExit() {
    Ball* ball = Ball::MainBall;
    engine::Rigidbody* body = ball->Body();
    if (body->isKinematic()) return;
    Vector3 position = ball->transform()->position();
    Vector3 velocity = body->velocity();
    // Exponential decay makes the braking independent of the frame rate: at 60 frames per second
    // about 0.875 of the speed is kept per frame. A ball at 20 m/s rolls roughly 20 / 8 = 2.5 m,
    // so the OutDrift limit catches only faster ones.
    const float keep = std::exp(-OutBraking * Time::deltaTime);
    velocity.x *= keep;
    velocity.z *= keep;
    // Height is left out, so a high ball is not pulled back for being far above the exit point.
    const Vector3 drift(position.x - BallExitPosition.x, 0, position.z - BallExitPosition.z);
    if (drift.magnitude() > OutDrift) {
        // A ball 4 m away is put back at 3 m in the same direction. Its sideways speed goes, but
        // its vertical speed stays so that it can still fall.
        const Vector3 edge = BallExitPosition + drift.normalized() * OutDrift;
        position = {edge.x, position.y, edge.z};
        velocity = {0, velocity.y, 0};
    }
    // Half the height of the collider's bounds serves as the radius, with the ground taken to be
    // at y = 0. Only downward speed is removed below; a ball already rising keeps its bounce.
    const float radius = ball->BallCollider()->bounds().extents.y;
    if (position.y < radius) {
        position.y = radius;
        velocity.y = std::max(velocity.y, 0.0f);
    }
    ball->transform()->SetPosition(position);
    body->SetVelocity(velocity);
}

void GameControl::UpdateShowField() {
    CameraControl* camera = CameraControl::MainCameraControl;
    if (camera->ReachedEndPoint && CameraSequenceNum == 0) {
        CameraSequenceNum = 1;
        camera->StartPath("CameraPoint2", "CameraPoint3", IntroLegSpeed);
    }
    const bool skip = camera->CameraState == CameraStates::Free || engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                      engine::Input::touchCount() > 0 || CameraSequenceNum == 1;
    if (!skip) return;
    // The touch-line line-up belongs to the intro: one still due would undo the kick-off staging.
    Team1->CancelInvoke("SetupPlayersLine");
    // Both calls are cancelled before ReadyToStart is entered, because that entry places the
    // players at once.
    Team2->CancelInvoke("SetupPlayersLine");
    SetScreen(m_MatchStartMenuUI, false);
    StartState(GameStates::ReadyToStart);
    Whistle();
}

void GameControl::UpdatePlay() {
    SetCameraDistanceFactor(1);
    MatchTime -= Time::deltaTime;  // scaled: slow motion slows the clock
    PlayedTime += Time::deltaTime;
    if (MatchTime < 0) {
        // Zeroed before OnTimeUp, which may grant more time; doing it afterwards would wipe out
        // the extension.
        MatchTime = 0;
        OnTimeUp();
    } else if (!SecondHalf && MatchTime <= MatchLimitTime * 0.5f) {
        StartHalfTime();
    }
}

// Can run more than once in a knockout match: each extension ends here again, and a score that is
// still level earns another LevelExtension. Below KnockoutCupLevel the match ends whatever the
// score.
void GameControl::OnTimeUp() {
    ApplyTestFinalScore();
    if (CupLevel < KnockoutCupLevel) {
        StartState(GameStates::End);
        return;
    }
    // Knockout: a level score plays on, a trailing human is offered extra time.
    if (Team1->Score == Team2->Score)
        MatchTime = LevelExtension;
    else if (Team1->Score < Team2->Score)
        OfferExtraTime();
    else
        StartState(GameStates::End);
}

// Only at the first whistle, so that what is played on after it counts.
void GameControl::ApplyTestFinalScore() {
    if (!TestFinalScore || testFinalScoreApplied_) return;
    testFinalScoreApplied_ = true;
    Team1->Score = (*TestFinalScore)[0];
    Team2->Score = (*TestFinalScore)[1];
}

// The state stays Play with the clock at 0. Pause keeps UpdatePlay from running, and so from
// asking again, until one of the two answers arrives.
void GameControl::OfferExtraTime() { FreezeUnder(m_ExteraTimeMenuUI); }

void GameControl::AcceptExtraTime() {
    SetScreen(m_ExteraTimeMenuUI, false);
    ResumeGame();
    // Without new time the next frame of play would take the clock below 0 and bring the offer
    // straight back.
    MatchTime = ExtraTimeLength;
}

void GameControl::DeclineExtraTime() {
    SetScreen(m_ExteraTimeMenuUI, false);
    // Must come before End is entered: ResumeGame shows the match display, and EnterEnd hides it
    // again.
    ResumeGame();
    StartState(GameStates::End);
}

void GameControl::StartHalfTime() {
    // The frame that crosses the mark overshoots a little, say to 149.98 of 300, and is set back
    // to 150.
    MatchTime = MatchLimitTime * 0.5f;  // the second half is exactly as long as the first
    SecondHalf = true;
    MatchStats::Record(MatchEvent::HalfTime);
    StartState(GameStates::MatchHalf);
    ReleaseDeadBall();
    Whistle();
    Team1->SetPlayersSad();
    Team2->SetPlayersSad();
}

void GameControl::UpdateGoal() {
    SetCameraDistanceFactor(0.3f);
    // StateDelay is set by OnGoal when the state begins.
    if (Time::time <= StateStartTime + StateDelay) return;
    StartState(GameStates::ReadyToStart);
    SetCameraFollowBall();
    SetupMatchStart();
    StartFadeIn(GoalFadeSpeed);
}

// Waits until more than `delay` has passed in the present state, then enters `next` and calls
// `stage`. The state changes first, which restarts the state timer and keeps this from running
// again on the next frame.
void GameControl::AfterDelay(float delay, GameStates next, void (GameControl::*stage)()) {
    if (Time::time <= StateStartTime + delay) return;
    StartState(next);
    SetCameraFollowBall();
    (this->*stage)();
}

void GameControl::UpdateMatchHalf() {
    HoldBallNearExit();
    if (Time::time <= StateStartTime + HalfTimeDelay) return;
    SetCameraFollowBall();
    // The teams change ends. Goal1 must remain the goal Team1 defends, because DetectGoal credits
    // a ball in it to Team2. The signs passed below name the end each side now defends, the
    // reverse of those in CreateMatch.
    Goal1 = Court::MainCourt->GoalTrigger2;
    Goal2 = Court::MainCourt->GoalTrigger1;
    Team1->SetupPlayers(false, +1);
    Team2->SetupPlayers(false, -1);
    // The side that did not open the match starts this half. It must be set before ReadyToStart is
    // entered, since that entry stages the kick-off from OwnerTeam.
    GiveKickOffTo(StarterTeam == 1 ? Team2 : Team1);
    StartState(GameStates::ReadyToStart);
}

// ---------------------------------------------------------------------------------------------
// After all frame updates

void GameControl::LateUpdate() {
    // While paused only the on-screen stick is handled; detection and possession figures stand
    // still. UpdateJoystick brings the stick back after the pause if the state calls for it.
    if (Pause) {
        if (UI::Joystick* joystick = UI::Joystick::GeneralJoystick; joystick && joystick->gameObject()->activeSelf())
            joystick->gameObject()->SetActive(false);
        return;
    }
    if (GameState == GameStates::Play) DetectGoalsAndOuts();
    // Cleared in each unpaused frame, whatever the state, so a ball that enters a net while play
    // is stopped does not count once play goes on.
    ClearGoalFlags();
    UpdateJoystick();
    // A loose ball is sampled as NoSide. Sampling follows detection, so the frame in which play
    // stops no longer counts as play.
    const Player* owner = Ball::MainBall ? Ball::MainBall->Owner : nullptr;
    MatchStats::SamplePossession(Time::deltaTime, GameState == GameStates::Play,
                                 owner ? MatchStats::SideOf(owner->PlayerTeam) : MatchStats::NoSide, ElapsedShare());
}

void GameControl::DetectGoalsAndOuts() {
    // Order matters: a ball in the net that is also beyond a line is a goal.
    if (DetectGoal()) return;
    // A ball past both lines near a corner is therefore a throw-in, not a corner or goal kick.
    if (DetectTouchLine()) return;
    DetectGoalLine();
}

// The net decides who scores, not the last touch, so an own goal counts for the other team.
bool GameControl::DetectGoal() {
    if (Goal1->BallInGoal)
        OnGoal(Team2, Team1);
    else if (Goal2->BallInGoal)
        OnGoal(Team1, Team2);
    else
        return false;
    return true;
}

void GameControl::OnGoal(TeamControl* scorer, TeamControl* conceding) {
    Goal* net = Goal1->BallInGoal ? Goal1 : Goal2;
    // Clears both Attack flags, so it has to run before the conceding team is marked as attacking
    // below.
    ReleaseBall();
    StartState(GameStates::Goal);
    StateDelay = GoalStateDelay;
    scorer->Score += 1;
    MatchStats::RecordGoal(MatchStats::SideOf(scorer), scorer->LastBallPlayer, ElapsedShare());
    MatchTrace::Goal(*scorer, Ball::MainBall->LastPlayer);
    // The conceding team takes the kick-off that UpdateGoal stages once GoalStateDelay has passed.
    OwnerTeam = conceding;
    conceding->Attack = true;
    scorer->Attack = false;
    scorer->SetGoalCelebrate();
    conceding->SetPlayersSad();
    Refery::MainRefery->StartState(PlayerStates::Celebrate);
    SoundGallery::PlaySound("Goal1");
    net->CreateGoalParticle();

    CameraControl* camera = CameraControl::MainCameraControl;
    camera->StartShake(1, 1);
    camera->CameraState = CameraStates::ShowGoal;
    camera->Invoke("Start_ShowGoalPlayer", 1, [camera] { camera->Start_ShowGoalPlayer(); });

    engine::Rigidbody* body = Ball::MainBall->Body();
    // The Goal state does not call HoldBallNearExit, so this one cut is all that slows the ball
    // here.
    body->SetVelocity(body->velocity() * 0.5f);
}

bool GameControl::DetectTouchLine() {
    const Vector3 b = BallPosition();
    const Vector3 size = Court::MainCourt->FieldSize;
    // The ball's centre must be past the line; exactly on it is still in play.
    if (std::fabs(b.z) <= size.z) return false;
    // A throw-in is not an out again in its first half second; nothing else is detected then.
    if (Time::time <= StateStartTime + ThrowInGrace) return true;
    // The throw is taken level with the exit point but on the line: with a half-width of 34, z =
    // 34.6 becomes 34.
    OutThrowPosition = {b.x, 0, engine::Mathf::Clamp(b.z, -size.z, size.z)};
    ReleaseDeadBall();
    // ReleaseBall clears Owner but leaves LastPlayer set, so the last touch can still decide the
    // throw.
    OwnerTeam = TeamOf(Ball::MainBall->LastPlayer)->OtherTeam;
    StartState(GameStates::Out);
    Whistle();
    return true;
}

// Runs only when no goal or touch-line exit was found. The end the ball crossed shows which team
// was attacking it; their last touch gives a goal kick, a defender's gives a corner.
void GameControl::DetectGoalLine() {
    const Vector3 b = BallPosition();
    const Vector3 size = Court::MainCourt->FieldSize;
    if (std::fabs(b.x) <= size.x) return;
    ReleaseDeadBall();
    const float end = engine::Mathf::Sign(b.x);
    TeamControl* attacking = engine::Mathf::Sign(Team1->AttackDirection.x) == end ? Team1 : Team2;
    TeamControl* defending = attacking->OtherTeam;
    if (TeamOf(Ball::MainBall->LastPlayer) == attacking) {
        // Five units out from the defenders' GoalCenter, in the direction they attack.
        CornerKickPosition = defending->GoalCenter + defending->AttackDirection * 5.0f;
        OwnerTeam = defending;
        StartState(GameStates::BehindOut);
    } else {
        const float s = engine::Mathf::Sign(attacking->AttackDirection.x);
        // One unit inside the goal line and on the touch line of the side where the ball left:
        // with half-sizes 50 and 34, s = -1 and b.z = 3 give x = -49, z = 34.
        CornerKickPosition = {s * size.x - s, 0, engine::Mathf::Sign(b.z) * size.z};
        OwnerTeam = attacking;
        StartState(GameStates::Corner);
    }
    Whistle();
}

void GameControl::UpdateJoystick() {
    UI::Joystick* joystick = UI::Joystick::GeneralJoystick;
    if (!joystick) return;
    // A connected controller plays instead of the on-screen pad.
    const bool shown = IsJoystickState(GameState) && !engine::Input::padConnected();
    // Compared first so that SetActive is called only on a change.
    if (joystick->gameObject()->activeSelf() != shown) joystick->gameObject()->SetActive(shown);
}

// ---------------------------------------------------------------------------------------------
// Possession and placement

void GameControl::ClearPossession() {
    // Goes through both squads, not just the current owner, so no OwnBall flag or running job is
    // left over from earlier play.
    for (Player* player : AllPlayers) {
        player->OwnBall = false;
        // A brain is made on its footballer's first frame.
        if (player->AIControl) player->AIControl->StartJob(Jobs::None, 0);
    }
}

// Leaves the ball loose and neither team attacking. OwnerTeam is untouched: the caller decides who
// gets the restart.
void GameControl::ReleaseBall() {
    ClearPossession();
    Team1->Attack = false;
    Team2->Attack = false;
    Ball* ball = Ball::MainBall;
    ball->Owner = nullptr;
    MatchTrace::BallOwner(nullptr);
    // Switching the collider off and on ends the owner's collision exemption.
    ball->BallCollider()->SetEnabled(false);
    ball->BallCollider()->SetEnabled(true);
    ball->Dettach();
}

// For stops that go on to use HoldBallNearExit, which measures the ball's drift from the position
// stored here.
void GameControl::ReleaseDeadBall() {
    BallExitPosition = BallPosition();
    ReleaseBall();
}

// Makes `player` owner and last toucher, and his team the only attacking one.
void GameControl::GiveBallToPlayer(Player* player) {
    Ball* ball = Ball::MainBall;
    ball->LastPlayer = player;
    ball->Owner = player;
    MatchTrace::BallOwner(player);
    player->OwnBall = true;
    OwnerTeam = player->PlayerTeam;
    OwnerTeam->Attack = true;
    OwnerTeam->OtherTeam->Attack = false;
    // Ends the previous owner's collision exemption. The new one must be set after this, or it
    // would be lost as well.
    ball->BallCollider()->SetEnabled(false);
    ball->BallCollider()->SetEnabled(true);
    engine::Physics::IgnoreCollision(ball->BallCollider(), player->CharControl, true);
    engine::Rigidbody* body = ball->Body();
    // Takes pace off a received ball: 10 m/s becomes 3.
    if (!body->isKinematic()) body->SetVelocity(body->velocity() * 0.3f);
}

// Stops the ball dead at `pos` with no owner. Unlike ReleaseBall it leaves the teams' Attack flags
// alone, so a choice made before staging survives.
void GameControl::ResetBall(Vector3 pos) {
    Ball* ball = Ball::MainBall;
    engine::Rigidbody* body = ball->Body();
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
    ball->transform()->SetPosition(pos);
    ball->Owner = nullptr;
    MatchTrace::BallOwner(nullptr);
    ClearPossession();
}

// Court computes FieldBorder in its Start, so the answer has meaning only after that.
bool GameControl::IsBallInsideTheField() const { return Court::MainCourt->FieldBorder.Contains(BallPosition()); }

Vector3 GameControl::BallBorderPosition() const {
    const Vector3 b = BallPosition();
    const Vector3 s = Court::MainCourt->transform()->localScale;
    return {engine::Mathf::Clamp(b.x, -s.x, s.x), 0, engine::Mathf::Clamp(b.z, -s.z, s.z)};
}

// ---------------------------------------------------------------------------------------------
// Restart staging

void GameControl::SetupMatchStart() {
    // Staged first because the camera is placed from the ball: the kick-off spot at height 0.2
    // gives (0, 10.16, -11).
    StageRestart(KickOffSpot, &TeamControl::SetupForMatchStart);
    CameraControl::MainCameraControl->transform()->SetPosition(BallPosition() * 0.8f + Vector3(0, 10, -11));
    Refery::MainRefery->transform()->SetPosition(RefereeKickOffSpot);
}

void GameControl::SetupOutThrow() { StageRestart(OutThrowPosition, &TeamControl::SetupForOutThrow); }

void GameControl::SetupGoalKick() { StageRestart(CornerKickPosition, &TeamControl::SetupForGoalKick); }

void GameControl::SetupCornerKick() { StageRestart(CornerKickPosition, &TeamControl::SetupForCornerKick); }

// Shared by all restarts; `place` is called with true for the team taking it and false for the
// other. The ball is reset first because that also clears jobs and OwnBall, and would wipe any set
// during placement.
void GameControl::StageRestart(Vector3 spot, void (TeamControl::*place)(bool starter)) {
    ResetBall(spot);
    (OwnerTeam->*place)(true);
    (OwnerTeam->OtherTeam->*place)(false);
    ClearGoalFlags();
}

void GameControl::ClearGoalFlags() {
    Goal1->BallInGoal = false;
    Goal2->BallInGoal = false;
}

void GameControl::SetupPlayersRunInside() {
    // This is a delayed call, and the intro may have been skipped by then; running in now would
    // disturb the staged kick-off.
    if (GameState != GameStates::ShowField) return;
    Team1->SetupRunInside();
    Team2->SetupRunInside();
}

// ---------------------------------------------------------------------------------------------
// Pause, slow motion, effects

void GameControl::PauseGame() { FreezeUnder(m_PauseMenuUI); }

// Stops the match, its clock and its delayed calls while `screen` is shown instead of the HUD.
void GameControl::FreezeUnder(engine::GameObject* screen) {
    SetScreen(m_MatchUI, false);
    Pause = true;
    TimeControl::Delta = FreezeDelta;
    // Pause holds back only code that checks it; the zero time scale stops whatever runs on scaled
    // time.
    Time::timeScale = 0;
    SetScreen(screen, true);
}

// Does not hide the screen shown by FreezeUnder; the extra-time answers hide theirs before calling
// this.
void GameControl::ResumeGame() {
    SetScreen(m_MatchUI, true);
    Pause = false;
    Time::timeScale = 1;
}

void GameControl::StartSlowMo(float time) {
    SlowMoActive = true;
    // Overlapping requests keep the longer time and do not add up: with 2 s left, a request for 1
    // s changes nothing and one for 3 s makes it 3.
    if (time > SlowMoTime) SlowMoTime = time;
    Time::timeScale = SlowMoScale;
}

void GameControl::CreateGoalParticle() {
    engine::Template effect = engine::Template::Named(m_Contents->BallGoalParticle);
    // The effect is optional: without a template nothing is shown.
    if (!effect) return;
    if (engine::GameObject* copy = effect.Instantiate(BallPosition(), engine::Quaternion::identity()))
        engine::World::Destroy(copy, GoalParticleLifetime);
}

// ---------------------------------------------------------------------------------------------
// Helpers

void GameControl::Whistle() {
    Refery::MainRefery->StartState(PlayerStates::Celebrate);
    SoundGallery::PlaySound("Vesel1");
}

void GameControl::SetScreen(engine::GameObject* screen, bool shown) {
    // A screen that is not set is skipped, so the match flow runs without it.
    if (screen) screen->SetActive(shown);
}

void GameControl::SetCameraDistanceFactor(float factor) { CameraControl::MainCameraControl->CameraDistanceFactor = factor; }

void GameControl::SetCameraFollowBall() { CameraControl::MainCameraControl->CameraState = CameraStates::FollowBall; }

void GameControl::StartFadeIn(float speed) {
    if (FadeSystem::CurrentFadeSystem) FadeSystem::CurrentFadeSystem->StartFadeIn(speed);
}

// `player` must not be null; the out checks pass the ball's LastPlayer.
TeamControl* GameControl::TeamOf(const Player* player) const { return player->PlayerTeam; }

Vector3 GameControl::BallPosition() const { return Ball::MainBall->transform()->position(); }

void GameControl::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer controller that has already
    // registered itself is kept.
    if (GeneralGameControl == this) GeneralGameControl = nullptr;
}

}  // namespace Varnel::Dorvalo::Gameplay
