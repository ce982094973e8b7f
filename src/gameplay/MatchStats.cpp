// Event counters, scorers and possession of the match.
#include "gameplay/MatchStats.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Time.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

// Rounds half away from zero to three decimals, so 0.41666 becomes 0.417.
double Thousandths(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

// The total rises even when the side is NoSide, so the two side counts can add up to less than the
// total. MatchEvent::Count is no event and must not be passed, as it would index past the arrays.
void MatchStats::Record(MatchEvent event, int side) {
    ++counts_[size_t(event)];
    if (side == 0 || side == 1) ++sideCounts_[size_t(side)][size_t(event)];
}

bool MatchStats::RecordStaging(MatchEvent event, int side) {
    // A second call in the frame of the first is the same staging.
    int& frame = stagedFrame_[size_t(event)];
    // Reset leaves frame 0 in every slot, so the count test is needed: without it a first staging
    // in frame 0 would look like a repeat.
    if (counts_[size_t(event)] > 0 && frame == engine::Time::frameCount) return false;
    frame = engine::Time::frameCount;
    Record(event, side);
    return true;
}

void MatchStats::RecordKick(ShotTypes type, int side) {
    switch (type) {
        case ShotTypes::Shot:
        case ShotTypes::PowerShot:
            Record(MatchEvent::Shot, side);
            // The shot goes to the spell that SamplePossession last set, since a kick carries no
            // match time of its own.
            if (side == 0 || side == 1) ++spells_[size_t(spell_)].shots[size_t(side)];
            break;
        case ShotTypes::Pass: Record(MatchEvent::Pass, side); break;
        default: Record(MatchEvent::Cross, side); break;
    }
}

void MatchStats::RecordTouch(const Player& toucher) {
    const Ball* ball = Ball::MainBall;
    if (!ball || !ball->Shot || toucher.PlayerRole != PlayerRoles::GoalKeeper) return;
    // The trail shows from a shot until the ball slows below 20 m/s or is caught.
    const Player* shooter = ball->LastPlayer;
    // Counted for the keeper's side, which is why ShotsOnTarget reads the saves of the other side.
    // A ball last touched by a teammate is no save.
    if (shooter && shooter->PlayerTeam != toucher.PlayerTeam) Record(MatchEvent::Save, SideOf(toucher.PlayerTeam));
}

void MatchStats::RecordGoal(int side, const Player* scorer, float elapsedShare) {
    Record(MatchEvent::Goal, side);
    // A share of 0.5 gives floor(45) + 1 = 46. A share of 1.0 would give 91, which the outer clamp
    // brings back to 90.
    const int minute = std::clamp(int(std::floor(std::clamp(elapsedShare, 0.0f, 1.0f) * 90.0f)) + 1, 1, 90);
    // Slots below goals_.size() are left from Reset or an earlier match and are overwritten in
    // place; the vector grows only when all of them are in use.
    if (goalCount_ == goals_.size()) goals_.emplace_back();
    GoalRecord& goal = goals_[goalCount_++];
    goal.side = side;
    goal.minute = minute;
    goal.scorer.assign(scorer ? std::string_view(scorer->PlayerName) : std::string_view());
    goal.scorerFarsi.assign(scorer ? std::string_view(scorer->PlayerFarsiName) : std::string_view());
}

int MatchStats::ShotsOnTarget(int side) {
    // A goal that no kick of the side's led to (a deflection, an own goal) is no shot.
    return std::min(Get(MatchEvent::Shot, side), Get(MatchEvent::Goal, side) + Get(MatchEvent::Save, 1 - side));
}

void MatchStats::SamplePossession(float seconds, bool openPlay, int owner, float elapsedShare) {
    // A share of 0.5 falls in spell 9, and 1.0 would give 18, one past the end, without the clamp.
    // The spell is set before the open-play test so that it also advances during stoppages.
    spell_ = std::clamp(int(elapsedShare * Spells), 0, Spells - 1);
    if (!openPlay) return;
    Spell& spell = spells_[size_t(spell_)];
    // Time with nobody on the ball still counts as open play, so the two shares of Possession can
    // add up to less than 1.
    openPlay_ += seconds;
    spell.openPlay += seconds;
    if (owner != 0 && owner != 1) return;
    owned_[size_t(owner)] += seconds;
    spell.owned[size_t(owner)] += seconds;
}

std::array<double, 2> MatchStats::Possession() {
    if (openPlay_ <= 0) return {0, 0};
    return {Thousandths(owned_[0] / openPlay_), Thousandths(owned_[1] / openPlay_)};
}

// Unlike Possession, this divides by the owned time alone: 60 seconds against 40 gives 0.6. A
// spell in which neither side had the ball gives -1, even if open play ran.
double MatchStats::SpellPossession(int spell) {
    const Spell& s = spells_[size_t(spell)];
    const float owned = s.owned[0] + s.owned[1];
    return owned > 0 ? s.owned[0] / owned : -1.0;
}

int MatchStats::SideOf(const TeamControl* team) {
    const GameControl* match = GameControl::GeneralGameControl;
    if (!match || !team) return NoSide;
    return team == match->Team1 ? 0 : team == match->Team2 ? 1 : NoSide;
}

void MatchStats::Reset() {
    counts_.fill(0);
    for (auto& side : sideCounts_) side.fill(0);
    stagedFrame_.fill(0);
    // The records stay in the vector and only the count goes back, so their strings keep the room
    // they reserved.
    goalCount_ = 0;
    if (goals_.empty()) {
        goals_.resize(16);
        for (GoalRecord& goal : goals_) {
            goal.scorer.reserve(64);
            goal.scorerFarsi.reserve(64);
        }
    }
    spells_.fill(Spell{});
    openPlay_ = 0;
    owned_ = {0, 0};
    spell_ = 0;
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
    // Reached for Count, which names no event.
    return "";
}

}  // namespace Varnel::Dorvalo::Gameplay
