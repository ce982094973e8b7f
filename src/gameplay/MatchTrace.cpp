// JSON lines of a match's events.
#include "gameplay/MatchTrace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "gameplay/GameControl.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

// Keys in the order written: when and what first.
using json = nlohmann::ordered_json;

// The scale is the number of steps per unit: 100 keeps two decimals, so 2.718 becomes 2.72, and
// 1000 keeps three.
double Round(double v, double scale) { return std::round(v * scale) / scale; }

// 1 or 2 as the match lists the teams; 0 for a team the match does not know.
int TeamNumber(const TeamControl* team) {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match || !team) return 0;
    if (team == match->Team1) return 1;
    return team == match->Team2 ? 2 : 0;
}

// No footballer becomes a JSON null, so the key that holds him is still written, as for a loose
// ball or a kick without a receiver.
json Who(const Player* p) {
    if (!p) return nullptr;
    return {{"team", TeamNumber(p->PlayerTeam)}, {"slot", p->PlayerNumber}, {"name", p->PlayerName}};
}

// Starts each event's line with the shared keys; the caller adds its own after them, and the
// ordered JSON type keeps that order. Without a match the played time is 0.
json Line(const char* event) {
    const GameControl* match = GameControl::GeneralGameControl;
    return {{"frame", engine::Time::frameCount},
            {"time", Round(engine::Time::time, 1000)},
            {"match_time", Round(match ? match->PlayedTime : 0, 1000)},
            {"event", event}};
}

void Write(std::FILE* file, const json& line) {
    // An indent of -1 keeps the object on one line, as JSON lines need. Invalid UTF-8 in a name is
    // replaced instead of making dump throw in the middle of a match.
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
    std::fputs(text.c_str(), file);
    std::fputc('\n', file);
}

// Kinds other than the first three come out as "corner", so callers must pass only the four
// restarts.
const char* RestartName(MatchEvent kind) {
    switch (kind) {
        case MatchEvent::KickOff: return "kickoff";
        case MatchEvent::ThrowIn: return "throw_in";
        case MatchEvent::GoalKick: return "goal_kick";
        default: return "corner";
    }
}

}  // namespace

bool MatchTrace::Open(const std::string& path, bool footballers, std::string& error) {
    // Ends a running trace first, so its handle is not lost. If the new file then fails to open,
    // file_ is null and the event methods write nothing.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the trace file '" + path + "': " + std::strerror(errno);
        return false;
    }
    footballers_ = footballers;
    // Because the last owner starts as null, a ball that is loose at the start writes no line; the
    // first owner does.
    lastOwner_ = nullptr;
    lastState_ = GameStates::FreeKick;  // never entered, so the first state is written
    return true;
}

void MatchTrace::Close() {
    // fclose must not be given null, so closing with no trace open does nothing. Buffered lines
    // reach the file here at the latest.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void MatchTrace::MatchState(GameStates state) {
    if (!file_ || state == lastState_) return;
    lastState_ = state;
    json line = Line("state");
    line["state"] = GameStateName(state);
    Write(file_, line);
}

void MatchTrace::BallOwner(const Player* owner) {
    // Losing the ball counts as a change: a footballer who loses it and takes it again gives his
    // line, a null owner and his line again.
    if (!file_ || owner == lastOwner_) return;
    lastOwner_ = owner;
    json line = Line("owner");
    line["owner"] = Who(owner);
    Write(file_, line);
}

void MatchTrace::Restart(MatchEvent kind, const TeamControl& team, engine::Vector3 spot) {
    if (!file_) return;
    json line = Line("restart");
    line["restart"] = RestartName(kind);
    line["team"] = TeamNumber(&team);
    // The spot is written as x and z, the two axes of the pitch plane; the height is left out.
    line["spot"] = {Round(spot.x, 100), Round(spot.z, 100)};
    Write(file_, line);
}

void MatchTrace::Kick(const Player& kicker, ShotTypes type, float speed, const Player* receiver) {
    if (!file_) return;
    // Groups the kinds as MatchStats::RecordKick does, so that the trace and the counters agree on
    // what is a shot, a pass or a cross. Change both together.
    const bool shot = type == ShotTypes::Shot || type == ShotTypes::PowerShot;
    json line = Line(shot ? "shot" : type == ShotTypes::Pass ? "pass" : "cross");
    line["by"] = Who(&kicker);
    line["speed"] = Round(speed, 100);
    line["to"] = Who(receiver);
    Write(file_, line);
}

void MatchTrace::Tackle(const Player& tackler, const Player& tackled) {
    if (!file_) return;
    json line = Line("tackle");
    line["by"] = Who(&tackler);
    line["from"] = Who(&tackled);
    Write(file_, line);
}

// The score is read at the moment of the call, so the line includes this goal only if the team's
// Score was raised before. The team is the one credited, while "by" is the last toucher, who may
// belong to the other side.
void MatchTrace::Goal(const TeamControl& scorer, const Player* lastTouch) {
    if (!file_) return;
    const GameControl* match = GameControl::GeneralGameControl;
    json line = Line("goal");
    line["team"] = TeamNumber(&scorer);
    line["by"] = Who(lastTouch);
    if (match) line["score"] = {match->Team1->Score, match->Team2->Score};
    Write(file_, line);
}

void MatchTrace::FootballerState(const Player& player, PlayerStates from, PlayerStates to) {
    // Entering the same state again writes nothing, and the names are looked up only for a real
    // change.
    if (from != to) FootballerChange("footballer_state", player, PlayerStateName(from), PlayerStateName(to));
}

void MatchTrace::FootballerJob(const Player& player, Jobs from, Jobs to) {
    if (from != to) FootballerChange("footballer_job", player, JobName(from), JobName(to));
}

void MatchTrace::FootballerChange(const char* event, const Player& player, std::string_view from,
                                  std::string_view to) {
    // Footballer lines need both an open trace and the request made in Open; the other events need
    // only the open trace.
    if (!file_ || !footballers_) return;
    json line = Line(event);
    line["player"] = Who(&player);
    line["from"] = from;
    line["to"] = to;
    Write(file_, line);
}

}  // namespace Varnel::Dorvalo::Gameplay
