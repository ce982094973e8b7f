// Shared match vocabulary: enumerations with fixed numeric values, object tags and scene names.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Process-wide singletons are static pointers on their own classes, set in Awake and cleared
// in OnDestroy; an absent component leaves its pointer empty:
//   GameControl::GeneralGameControl      Ball::MainBall
//   CameraControl::MainCameraControl     Court::MainCourt
//   Refery::MainRefery                   PlayerCreator::GeneralCreator
//   PlayerPosSheme::MainPlayerPosSheme   TimeControl::Delta (a float, not a pointer)
//   InputControl::m_Current              Joystick::GeneralJoystick
//   UIControl::m_Current (UIControl::Current())
//   MatchGUI::GeneralMatchGUI            TutorialUI::Current
//   FadeSystem::CurrentFadeSystem        GlobalContent::MainGlobalContent
//   SoundGallery::MainSoundGallery       MusicPlayer::Current
//   StorageData::MainStorageData         MenuControl::GeneralMenuControl, MenuControl::EventCamera
//   MainMenuControl::MenuControl
//   YodoControl::m_Current, RvManger::m_Current, AppMetricaLogingEvents::m_Current

namespace Varnel::Dorvalo::Gameplay {

// Numeric values are fixed: code tests ranges and sets of them, and some are stored.

enum class GameStates : std::int32_t {
    ShowField = 0,     // stadium intro: pan, walk out, line up, warm up
    ReadyToStart = 1,  // kick-off staged; clock stopped until the kick
    Play = 2,          // open play: clock runs, goals and outs detected
    Goal = 3,          // celebration, then a new kick-off
    Out = 4,           // over a touch line; throw-in staged after 1 s
    OutThrow = 5,      // throw-in staged
    BehindOut = 6,     // over a goal line off the attackers; goal kick after 1 s
    GoalKick = 7,      // goal kick staged
    Corner = 8,        // over a goal line off the defenders; corner after 1 s
    CornerKick = 9,    // corner staged
    End = 10,          // match over; end screen shown
    FreeKick = 11,     // declared only; never entered
    MatchHalf = 12,    // half-time pause, then change of ends
};

enum class PlayerStates : std::int32_t {
    Idle = 0,
    IdleAtEase = 1,  // declared only
    IdleReady = 2,   // declared only
    PostTackle = 3,  // declared only
    Walk = 4,        // declared only
    Run = 5,
    Sprint = 6,
    Tackle = 7,   // tackle lunge
    Tackled = 8,  // knocked off the ball
    Slide = 9,    // declared only
    Turn = 10,    // declared only
    PreKick = 11, // declared only
    Pass = 12,
    Cross = 13,
    Shoot = 14,
    PostKick = 15,  // declared only
    Header = 16,    // declared only
    Flip = 17,      // declared only
    JumpShot = 18,  // declared only
    Falling = 19,   // declared only
    Fall = 20,      // declared only
    GetUp = 21,     // declared only
    Wave = 22,      // declared only
    GoalKeep = 23,  // declared only
    BallInHand = 24,     // keeper holding the ball
    BallInHandOut = 25,  // throw-in taker holding the ball
    Throw = 26,          // throwing the ball in
    GKTackle = 27,       // declared only
    GKDiveLeft = 28,
    GKDiveRight = 29,
    Save = 30,       // declared only
    SaveLow = 31,    // declared only
    Celebrate = 32,  // goal or win; the referee's whistle gesture
    Sad = 33,        // after conceding, at half-time or the final whistle
    Dribble1 = 34,   // declared only
    Dribble2 = 35,   // declared only
    Warm1 = 36,      // warming up in the line-up
};

enum class PlayerRoles : std::int32_t {
    GoalKeeper = 0,  // slot 0 of every formation
    Attacker = 1,
    Defender = 2,
    Center = 3,  // midfielder
};

// The AI brain's current task; None makes the brain choose again on its next update.
enum class Jobs : std::int32_t {
    None = 0,
    Idle = 1,         // celebrating, sad or lined up
    WaitForPass = 2,  // face the ball, wait for a pass
    WaitForBall = 3,  // face the ball; back to None after the delay once in Play
    HelpAttacker = 4,
    DistanceFromAttacker = 5,  // declared only
    MoveToPosition = 6,        // declared only
    PushForward = 7,
    Attack = 8,
    AttackTowardsGoal = 9,
    AttackToCross = 10,  // declared only
    Avoid = 11,          // declared only
    WaitToPass = 12,     // declared only
    Pass = 13,
    Cross = 14,
    Shoot = 15,
    GoalKeep = 16,
    GoalKeepDefence = 17,
    Save = 18,  // declared only
    Rush = 19,  // declared only
    BallInHand = 20,      // keeper passes or crosses after 1 s
    WaitToFreeKick = 21,  // set-piece taker waiting for his delay
    FreeKick = 22,        // declared only
    FallBack = 23,
    DefendPosition = 24,
    ChaseBall = 25,
    ChaseBallOwner = 26,
    Tackle = 27,  // declared only
    ChaseHero = 28,
    RunToInitPosition = 29,
};

enum class ShotTypes : std::int32_t {
    None = 0,
    Pass = 1,        // driven ground pass
    Cross = 2,       // lob landing on the receiver
    Shot = 3,
    Header = 4,      // declared only; kicked like a cross
    Bargardoon = 5,  // declared only; kicked like a cross
    PowerShot = 6,
};

// Index into a footballer's command flags, cleared and refilled every frame.
enum class PlayerCommandes : std::int32_t {
    None = 0,
    Move = 1,
    Pass = 2,
    Cross = 3,
    Shoot = 4,
    Tackle = 5,
    Sprint = 6,
    Dribble = 7,
};

// Length of a footballer's command array; larger than the command set on purpose.
inline constexpr int PlayerCommandesCount = 16;

// In a human team exactly one footballer carries Player, all the others AI.
enum class ControlTypes : std::int32_t {
    None = 0,
    AI = 1,
    Player = 2,
};

// The human team uses Touch on touch platforms and Keyboard otherwise.
enum class ControlInputTypes : std::int32_t {
    None = 0,
    Touch = 1,
    Keyboard = 2,
    Joy1 = 3,
    Joy2 = 4,
};

enum class CameraStates : std::int32_t {
    Free = 0,               // left where it is
    Swing = 1,              // slow side-to-side sweep
    FollowBall = 2,         // normal play
    MoveToPoint = 3,        // no behaviour of its own
    FollowPath = 4,         // between two named camera points at the path speed
    FollowScorePlayer = 5,  // after a goal
    ShowGoal = 6,           // holds its place while shaking
    ShowStartline = 7,      // stadium intro pan; the initial mode
};

enum class TeamTypes : std::int32_t {
    Country = 0,  // national team
    Club = 1,
};

constexpr std::int32_t ToInt(auto value) { return static_cast<std::int32_t>(value); }

// Object tags compared by contact handling and look-ups.
namespace Tags {
inline constexpr std::string_view Player = "Player";  // footballers' colliders
inline constexpr std::string_view Pole = "Pole";      // posts and crossbar
inline constexpr std::string_view Fance = "Fance";    // advertising boards
inline constexpr std::string_view Post = "Post";      // goal frame parts
inline constexpr std::string_view MainCamera = "MainCamera";
}  // namespace Tags

// Scene names loaded by name.
namespace Scenes {
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view MatchLoadScene = "MatchLoadScene";
inline constexpr std::string_view WinCupScene1 = "WinCupScene1";
inline constexpr std::string_view Gameplay = "Gameplay";

inline constexpr int StadiumCount = 7;
inline constexpr std::array<std::string_view, StadiumCount> Stadiums = {
    "Stadium_1", "Stadium_2", "Stadium_3", "Stadium_4", "Stadium_5", "Stadium_6", "Stadium_7"};

// Pitch item i (0-based, the stored Field) plays in "Stadium_<i+1>". Out of range: empty.
constexpr std::string_view StadiumScene(int field) {
    return field >= 0 && field < StadiumCount ? Stadiums[field] : std::string_view{};
}
}  // namespace Scenes

// Match states in which the on-screen joystick shows: Play and the staged restarts.
constexpr bool IsJoystickState(GameStates state) {
    switch (state) {
        case GameStates::ReadyToStart:
        case GameStates::Play:
        case GameStates::OutThrow:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
            return true;
        default:
            return false;
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
