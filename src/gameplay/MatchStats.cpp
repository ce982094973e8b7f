// Event counters of the match.
#include "gameplay/MatchStats.h"

#include "gameplay/Ball.h"
#include "gameplay/Player.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {

void MatchStats::Record(MatchEvent event) { ++counts_[size_t(event)]; }

void MatchStats::RecordStaging(MatchEvent event) {
    // A second call in the frame of the first is the same staging.
    int& frame = stagedFrame_[size_t(event)];
    if (counts_[size_t(event)] > 0 && frame == engine::Time::frameCount) return;
    frame = engine::Time::frameCount;
    Record(event);
}

void MatchStats::RecordKick(ShotTypes type) {
    switch (type) {
        case ShotTypes::Shot:
        case ShotTypes::PowerShot: Record(MatchEvent::Shot); break;
        case ShotTypes::Pass: Record(MatchEvent::Pass); break;
        default: Record(MatchEvent::Cross); break;
    }
}

void MatchStats::RecordTouch(const Player& toucher) {
    const Ball* ball = Ball::MainBall;
    if (!ball || !ball->Shot || toucher.PlayerRole != PlayerRoles::GoalKeeper) return;
    // The trail shows from a shot until the ball slows below 20 m/s or is caught.
    const Player* shooter = ball->LastPlayer;
    if (shooter && shooter->PlayerTeam != toucher.PlayerTeam) Record(MatchEvent::Save);
}

void MatchStats::Reset() {
    counts_.fill(0);
    stagedFrame_.fill(0);
}

std::string_view MatchStats::Name(MatchEvent event) {
    switch (event) {
        case MatchEvent::KickOff: return "kickoffs";
        case MatchEvent::Goal: return "goals";
        case MatchEvent::ThrowIn: return "throw_ins";
        case MatchEvent::GoalKick: return "goal_kicks";
        case MatchEvent::Corner: return "corners";
        case MatchEvent::HalfTime: return "half_times";
        case MatchEvent::Shot: return "shots";
        case MatchEvent::Pass: return "passes";
        case MatchEvent::Cross: return "crosses";
        case MatchEvent::TackleWon: return "tackles_won";
        case MatchEvent::Save: return "saves";
        case MatchEvent::Count: break;
    }
    return "";
}

}  // namespace Varnel::Dorvalo::Gameplay
