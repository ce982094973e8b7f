// The match controller: builds the match from the stores, runs the match state machine, the
// countdown clock, half-time, goal and out detection, slow motion, pause and the knockout rules.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Goal;
class Player;
class TeamControl;

class GameControl : public engine::Component {
public:
    GameStates GameState = GameStates::Play;  // creation sets ShowField
    engine::Template TeamPrefab1;             // instantiated twice, one TeamControl each
    Goal* Goal1 = nullptr;                    // always the goal Team1 defends
    Goal* Goal2 = nullptr;
    engine::Template LandPointPrefab;
    engine::GameObject* LandPoint = nullptr;  // the landing marker the ball moves
    float MatchTime = 0;                      // remaining seconds; counts down in Play
    float MatchLimitTime = 5;                 // full length in seconds
    float PlayedTime = 0;                     // seconds of play so far, extra time included
    int CupLevel = 0;                         // 3 or more: knockout rules (scene data)
    static inline GameControl* GeneralGameControl = nullptr;
    // Test hook (--final-score): when the clock first runs out the score becomes this (team 1's
    // goals first), whatever was played; a friendly or league match then ends, a knockout match
    // goes on by its own rules (a level score plays on, a trailing human is offered extra time).
    static inline std::optional<std::array<int, 2>> TestFinalScore;
    TeamControl* Team1 = nullptr;  // the human's team
    TeamControl* Team2 = nullptr;  // the computer's team
    TeamControl* OwnerTeam = nullptr;  // has, or is awarded, the ball; takes the next restart
    TeamControl* PlayerTeam = nullptr;  // equals Team1
    std::vector<Player*> AllPlayers = std::vector<Player*>(6);  // Team1 by slot, then Team2
    int StarterTeam = 1;  // the team that took the first kick-off
    bool SecondHalf = false;
    int CameraSequenceNum = 0;  // intro camera legs played
    float StateDelay = 0;       // length of the Goal state
    float StateStartTime = 0;
    engine::Vector3 OutThrowPosition;
    engine::Vector3 CornerKickPosition;  // goal kicks and corners share it
    engine::Vector3 BallExitPosition;    // where the ball was when play last stopped (out, half-time, end)
    bool Pause = false;
    float SlowMoTime = 0;  // remaining real seconds of slow motion
    bool SlowMoActive = false;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Match screens of the scene's canvas, shown and hidden by the match flow.
    engine::GameObject* m_MatchUI = nullptr;            // heads-up display
    engine::GameObject* m_MatchStartMenuUI = nullptr;   // line-up card during the intro
    engine::GameObject* m_MatchEndMenuUI = nullptr;
    engine::GameObject* m_PauseMenuUI = nullptr;
    engine::GameObject* m_ExteraTimeMenuUI = nullptr;   // the offer when team 1 trails in a cup match

    // For measuring update-order effects: team 2's objects are created, and so updated, before
    // team 1's. Read once, when the match is built.
    static inline bool CreateTeam2First = false;

    static constexpr float GoalStateDelay = 5.0f;
    static constexpr float RestartDelay = 1.0f;
    static constexpr float HalfTimeDelay = 2.0f;
    static constexpr float ThrowInGrace = 0.5f;   // no throw-in is detected this early in play
    static constexpr float OutDrift = 3.0f;       // metres a ball out of play may roll on
    static constexpr float OutBraking = 8.0f;     // per second: how fast it loses its speed
    static constexpr float LevelExtension = 20.0f;
    static constexpr float ExtraTimeLength = 30.0f;
    static constexpr int KnockoutCupLevel = 3;
    static constexpr float FreezeDelta = 0.01f;
    static constexpr float SlowMoScale = 0.1f;
    static constexpr float RunInsideDelay = 5.0f;
    static constexpr float IntroLegSpeed = 0.4f;
    static constexpr float FadeSpeed = 0.5f;
    static constexpr float GoalFadeSpeed = 0.4f;
    static inline const engine::Vector3 BallSpawn{0, 0.5f, 0};
    static inline const engine::Vector3 KickOffSpot{0, 0.2f, 0};
    static inline const engine::Vector3 RefereeKickOffSpot{2, 0, 8};

    // Share of the match played, 0 at kick-off and 1 at the whistle (extra time stays at 1).
    float ElapsedShare() const;
    void StartState(GameStates state);
    void ReleaseBall();
    void GiveBallToPlayer(Player* player);
    void ResetBall(engine::Vector3 pos);
    bool IsBallInsideTheField() const;
    engine::Vector3 BallBorderPosition() const;
    void SetupMatchStart();
    void SetupOutThrow();
    void SetupGoalKick();
    void SetupCornerKick();
    void SetupPlayersRunInside();
    void PauseGame();
    void ResumeGame();
    void StartSlowMo(float time);
    void CreateGoalParticle();

    // Answers to the extra-time offer (the offer screen's buttons end here).
    void AcceptExtraTime();   // resume and play 30 s more
    void DeclineExtraTime();  // resume and end with the present score

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CreateMatch();
    void ChooseFirstKickOff();
    void GiveKickOffTo(TeamControl* team);
    void UpdateSlowMotion();
    void UpdateState();
    void UpdateShowField();
    void UpdatePlay();
    void OnTimeUp();
    void ApplyTestFinalScore();
    void StartHalfTime();
    void UpdateGoal();
    void AfterDelay(float delay, GameStates next, void (GameControl::*stage)());
    void UpdateMatchHalf();
    void ReleaseDeadBall();  // ReleaseBall where play stops: HoldBallNearExit keeps it there
    void HoldBallNearExit();
    void DetectGoalsAndOuts();
    bool DetectGoal();
    bool DetectTouchLine();
    void DetectGoalLine();
    void OnGoal(TeamControl* scorer, TeamControl* conceding);
    void Whistle();
    void OfferExtraTime();
    void FreezeUnder(engine::GameObject* screen);
    void UpdateJoystick();
    void EnterEnd();
    void EnterReadyToStart();
    void StageRestart(engine::Vector3 spot, void (TeamControl::*place)(bool starter));
    void ClearGoalFlags();
    void ClearPossession();
    void SetScreen(engine::GameObject* screen, bool shown);
    void SetCameraDistanceFactor(float factor);
    void SetCameraFollowBall();
    void StartFadeIn(float speed);
    TeamControl* TeamOf(const Player* player) const;
    engine::Vector3 BallPosition() const;

    bool testFinalScoreApplied_ = false;
};

}  // namespace Varnel::Dorvalo::Gameplay
