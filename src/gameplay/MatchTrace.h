// An optional trace of a match as JSON lines: one line per change of match state or ball owner,
// per restart, shot, pass, cross, tackle won and goal, and, on request, per change of a
// footballer's state or job. Every line carries the frame, the frame-clock time and the seconds
// of play. Writes nothing (and costs one test) while no trace is open.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "gameplay/GameplayTypes.h"
#include "gameplay/MatchStats.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::Gameplay {

class Player;
class TeamControl;

class MatchTrace {
public:
    // Starts a trace in `path` (replacing it); false, with the reason in `error`, if it cannot be
    // written. `footballers` adds the footballers' state and job changes.
    static bool Open(const std::string& path, bool footballers, std::string& error);
    static void Close();
    static bool IsOpen() { return file_ != nullptr; }

    // Written only when the state differs from the last one written (a kick in open play
    // enters Play again).
    static void MatchState(GameStates state);
    // Written only when the owner differs from the last one written.
    static void BallOwner(const Player* owner);
    // A kick-off, throw-in, goal kick or corner: the taking team and the ball's spot.
    static void Restart(MatchEvent kind, const TeamControl& team, engine::Vector3 spot);
    // A kick as it leaves the foot: "shot", "pass" or "cross", its launch speed and receiver.
    static void Kick(const Player& kicker, ShotTypes type, float speed, const Player* receiver);
    static void Tackle(const Player& tackler, const Player& tackled);
    static void Goal(const TeamControl& scorer, const Player* lastTouch);
    static void FootballerState(const Player& player, PlayerStates from, PlayerStates to);
    static void FootballerJob(const Player& player, Jobs from, Jobs to);

private:
    static void FootballerChange(const char* event, const Player& player, std::string_view from, std::string_view to);

    static inline std::FILE* file_ = nullptr;
    static inline bool footballers_ = false;
    static inline const Player* lastOwner_ = nullptr;
    static inline GameStates lastState_ = GameStates::FreeKick;
};

}  // namespace Varnel::Dorvalo::Gameplay
