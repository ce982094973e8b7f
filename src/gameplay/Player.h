// One in-match footballer: possession rules, state machine, movement, kicks and receiver choice.
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gameplay/GameplayTypes.h"
#include "gameplay/PlayerEvent.h"
#include "gameplay/StateTransitionLog.h"
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Animation;
class Animator;
class CharacterController;
class GameObject;
class TextMesh;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Player;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class AIPlayerControl;
class InputControl;
class TeamControl;

class Player : public engine::Component {
public:
    using Vector3 = engine::Vector3;

    // Fields in declaration order; the scene-node and template references come from scene data.
    bool ShowName = false;
    bool OwnBall = false;
    // Written by the human control or the AI brain during the frame; cleared after the update.
    std::array<bool, PlayerCommandesCount> Commandes{};
    bool Command_DelayedShot = false;
    float Command_DelayedShotTime = 0;
    bool Command_DelayedPass = false;
    float Command_DelayedPassTime = 0;
    PlayerEvent Control;
    Vector3 MoveDirection;
    Vector3 MoveTarget;
    Vector3 AltMoveDirection;
    Vector3 SlideDirection;
    Vector3 LookTarget;
    Vector3 LookDirection;
    Vector3 ShotDirection;
    Vector3 ShotTarget;
    float ShotPower = 0;
    float ShotChargePower = 0;
    bool InCrossPosition = false;
    bool CanTackle = true;
    float MoveCalculateDelay = 0;
    float PowerBarUseTime = 0;
    float ForgetShotDelay = 0;
    ShotTypes ShotType = ShotTypes::None;
    float MaxRunSpeed = 6;
    float MaxSprintSpeed = 8;
    float TempStaminaFactor = 1;
    float PlayerPower = 0.4f;
    float SprintPower = 1;
    Vector3 TotalMovement;
    engine::Transform* BallBone = nullptr;
    engine::Transform* BaseBody = nullptr;
    engine::GameObject* PlayerIndicator = nullptr;
    engine::GameObject* TargetPlayerIndicator = nullptr;
    engine::GameObject* PlayerIndicatorArrow = nullptr;
    engine::GameObject* PlayerShadow = nullptr;
    const ScriptableObjects::Player* PlayerData = nullptr;
    PlayerRoles PlayerRole = PlayerRoles::GoalKeeper;
    TeamControl* PlayerTeam = nullptr;
    ControlTypes ControlType = ControlTypes::AI;
    float LoseBallTime = 0;
    float CatchBallDelay = 2;
    PlayerStates PlayerState = PlayerStates::Idle;
    PlayerStates PlayerNextState = PlayerStates::Idle;
    AIPlayerControl* AIControl = nullptr;
    InputControl* inputControl = nullptr;
    engine::Animation* Anim = nullptr;
    engine::Animator* m_Animator = nullptr;
    float AnimTime = 0;
    float StateStartTime = 0;
    float BlendLenght = 0;
    bool ShowJobDebug = false;
    Player* TargetPlayer = nullptr;
    Vector3 AttackPosition;
    Vector3 DefendPosition;
    bool shot = false;
    engine::GameObject* BodyMeshObject = nullptr;
    engine::Transform* HeadBone = nullptr;
    engine::Transform* HairPosition = nullptr;
    engine::Transform* RHandPosition = nullptr;
    engine::Transform* LeftFeet = nullptr;
    engine::Transform* Spine = nullptr;
    engine::Transform* RightFeet = nullptr;
    engine::Quaternion HeadInitRotation;
    std::array<engine::GameObject*, 2> Gloves{};
    engine::TextMesh* PlayerNumberText = nullptr;
    std::string PlayerName;
    std::string PlayerFarsiName;
    int PlayerNumber = 0;
    int PlayerID = 0;
    std::array<engine::TrailRenderer*, 3> m_SprintTrails{};
    engine::CharacterController* CharControl = nullptr;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Engine entry points: first-frame set-up, frame update, after-frame markers, debug labels.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

    // State machine.
    void StartState(PlayerStates state);
    bool StateWaitedFor(float t) const;
    void ResetAnimations();
    void AllowTackle();
    engine::Transform* FindTransformChild(std::string_view tName) const;
    const StateTransitionLog& Transitions() const { return transitions_; }

    // Movement and turning.
    void MoveTowardTarget();
    void RotateTowardDirection(Vector3 dir);
    void RotateTowardPosition(Vector3 pos);
    bool RotateTowardPosition(Vector3 pos, float MinAngle);
    void LookAtTarget(Vector3 pos);
    bool BallToPlayerPosition() const;

    // Kicking; runs as the delayed call that kick states schedule.
    void KickBall();

    // Receiver choice and ball-path geometry.
    void FindTargetPlayer();
    Player* FindPlayerToPass() const;
    Player* ClosestPlayer() const;
    float HDistanceToPosition(Vector3 pos) const;
    bool BallMovesTowardsMe() const;
    Vector3 ClosestPointToBallPath() const;
    Vector3 BallOnGoalPlanePosition() const;
    Player* IsOpponentInPath() const;
    Player* IsOpponentInFront() const;
    void ResetPlayersJob();

    // Human control of the active footballer (PlayerHumanControl.cpp).
    void HumanControl();
    void HumanFreeKickControl();
    // Keeps ShotTarget and ShotDirection on the opponents' goal mouth, from the facing.
    void UpdateShotAim();

    // The ground-plane part of a vector.
    static Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

    bool Command(PlayerCommandes c) const { return Commandes[size_t(c)]; }
    void SetCommand(PlayerCommandes c, bool value = true) { Commandes[size_t(c)] = value; }

private:
    bool InFrozenState() const;
    bool InState(std::initializer_list<PlayerStates> states) const {  // inline: asked many times a frame
        for (PlayerStates s : states)
            if (s == PlayerState) return true;
        return false;
    }
    Vector3 Forward() const;
    void SetForward(Vector3 direction);

    // First-frame set-up.
    void CreateBrain();
    static void SetMarkerActive(engine::GameObject* marker, bool active);

    // Per-frame update pieces, in the order the update runs them.
    void UpdateControl();
    void RecoverStamina();
    void HoldBall();
    void HoldInHands();
    void StartRequestedKick();
    void PlayLooseBall();
    bool CatchDelayOver() const;
    void TryStartTackle(float ballDistance);
    void ResolveTackle(float ballDistance);
    void TryTakeLooseBall();
    // Undoes this frame's displacement if it has been made already.
    void TakeBackStride();
    void UpdateState();
    void ApplyMovement();
    void LapseDelayedRequests();

    // State entry.
    void EnterState(PlayerStates state);
    void EnterKickState(const char* trigger, ShotTypes type, float delay);
    void Trigger(const char* name);

    // Per-state steps.
    void RunStep();
    void SprintStep();
    void TackleStep();
    void CrossStep();
    void DiveStep();
    void SetSprintTrails(bool active, bool clear);
    bool InOwnGoalArea() const;

    // After-frame markers.
    void PlaceArrow(Vector3 at);
    void LeanSpine();
    void DrawDebugLabels() const;

    // Kick pieces.
    void ReleaseForKick();
    void TraceKick() const;
    void KickShot(float powerScale, float minPower, float maxPower, float lift, bool powerEffect);
    void LaunchWithLift(float lift);
    void KickToReceiver();
    void KickStraightAhead();
    void SetBallSpin(float spin);
    void PlayKickSound() const;

    StateTransitionLog transitions_;
    // The spine lean of the last frame, so that it can be taken off again.
    bool spineLeaned_ = false;
    int movedFrame_ = -1;  // frame of the last displacement
    engine::Quaternion spineBeforeLean_;
    engine::Quaternion spineAfterLean_;
    // The last facing asked of the root transform and the rotation it gave: asking it again
    // gives the same rotation, without the square roots and divisions.
    Vector3 facedDirection_;
    engine::Quaternion facedRotation_;
};

}  // namespace Varnel::Dorvalo::Gameplay
