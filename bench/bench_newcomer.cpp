// How a new player fares against the computer: whole headless matches with team 1 played through
// the keyboard by a stand-in with human reactions. It looks at the match, and acts on what it saw
// a reaction time earlier (0.25 to 0.5 s), re-deciding about four times a second: with the ball it
// runs at the goal, passes when a defender closes in front and a team-mate is free ahead, and
// shoots from about 22 m; without it, it runs at the ball and holds tackle near the carrier; it
// takes its own restarts after a second. Nothing is frame-perfect.
//
//   build/bench/dorvalo_bench --benchmark_filter=Newcomer
//   NEWCOMER_REPORTS=1 ... also prints each match's report (JSON) on stderr
//
// Counters per match: attacks (team 1 spells on the ball in open play that reach the other
// half), shots and goals of team 1, goals conceded, and the ball lost to a computer footballer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

#include "BenchGame.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchSimulation.h"
#include "gameplay/MatchStats.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using namespace Varnel::Dorvalo::Gameplay;
using engine::Input;
using engine::Time;
using engine::KeyCode;
using engine::Vector3;

namespace {

constexpr float ShootingRange = 22, PressRadius = 3.5f, TackleRadius = 3.0f;
constexpr float DecisionInterval = 0.25f, RestartWait = 1.0f;

// What the stand-in wants held, with the taps it wants made, decided from one look at the match.
struct Intent {
    Vector3 move;
    bool sprint = false, tackle = false, pass = false, shoot = false;
};

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

const Player* Controlled(const TeamControl& team) {
    return team.InControlPlayer < 0 ? nullptr : team.Players[size_t(team.InControlPlayer)];
}

// The nearest opponent within `radius` in front of `from` along `along`.
bool PressedFrom(const Player& me, const TeamControl& them, Vector3 along, float radius) {
    const Vector3 at = me.transform()->position();
    for (const Player* p : them.Players) {
        const Vector3 d = Flat(p->transform()->position() - at);
        if (d.magnitude() < radius && Vector3::Dot(d, along) > 0) return true;
    }
    return false;
}

// A team-mate ahead of `me` toward the goal with no opponent within 4 m of him.
bool FreeMateAhead(const Player& me, const TeamControl& us, const TeamControl& them, Vector3 toGoal) {
    const Vector3 at = me.transform()->position();
    for (const Player* mate : us.Players) {
        if (mate == &me || mate->PlayerID == 0) continue;
        const Vector3 m = mate->transform()->position();
        if (Vector3::Dot(Flat(m - at), toGoal) < 3) continue;
        bool free = true;
        for (const Player* p : them.Players) free = free && Flat(p->transform()->position() - m).magnitude() > 4;
        if (free) return true;
    }
    return false;
}

Intent Decide(const GameControl& match) {
    Intent intent;
    const TeamControl& us = *match.PlayerTeam;
    const TeamControl& them = *us.OtherTeam;
    const Player* me = Controlled(us);
    if (!me) return intent;
    const Ball& ball = *Ball::MainBall;
    const Vector3 at = me->transform()->position();
    if (match.GameState != GameStates::Play) {
        intent.pass = me->OwnBall && Time::time > match.StateStartTime + RestartWait;
        return intent;
    }
    if (ball.Owner == me) {
        const Vector3 toGoal = Flat(them.GoalCenter - at);
        const Vector3 way = toGoal.normalized();
        intent.move = way;
        intent.sprint = true;
        if (toGoal.magnitude() < ShootingRange)
            intent.shoot = true;
        else if (PressedFrom(*me, them, way, PressRadius) && FreeMateAhead(*me, us, them, way))
            intent.pass = true;
        return intent;
    }
    const Vector3 target = ball.Owner ? ball.Owner->transform()->position() : ball.LandPosition;
    const Vector3 toBall = Flat(target - at);
    intent.move = toBall.normalized();
    intent.sprint = toBall.magnitude() > 6;
    intent.tackle = ball.Owner && !us.OwnPlayer(ball.Owner) && toBall.magnitude() < TackleRadius;
    return intent;
}

// Arrow keys for a direction, as a player reads the screen: right is +X, up is +Z.
void HoldArrows(Vector3 move) {
    const float dead = 0.38f;  // about 22 degrees off an axis holds one arrow only
    Input::SetKey(KeyCode::RightArrow, move.x > dead);
    Input::SetKey(KeyCode::LeftArrow, move.x < -dead);
    Input::SetKey(KeyCode::UpArrow, move.z > dead);
    Input::SetKey(KeyCode::DownArrow, move.z < -dead);
}

struct Tally {
    int attacks = 0, lost = 0;
    bool spell = false, reachedHalf = false;
    const Player* lastOwner = nullptr;

    void Look(const GameControl& match) {
        const Player* owner = Ball::MainBall->Owner;
        const TeamControl& us = *match.PlayerTeam;
        if (owner && owner != lastOwner && lastOwner && us.OwnPlayer(lastOwner) && !us.OwnPlayer(owner) &&
            match.GameState == GameStates::Play)
            ++lost;
        if (owner) lastOwner = owner;
        const bool ours = owner && us.OwnPlayer(owner) && match.GameState == GameStates::Play;
        if (ours && !spell) reachedHalf = false;
        if (ours && Vector3::Dot(owner->transform()->position(), us.AttackDirection) > 0 && !reachedHalf) {
            reachedHalf = true;
            ++attacks;
        }
        if (owner) spell = ours;
    }
};

// Plays one match of team 1 through the keyboard; the stand-in's look is taken each frame and
// acted on once its reaction time has passed.
class Newcomer {
public:
    explicit Newcomer(unsigned seed) : random_(seed) {}

    void Frame() {
        const GameControl* match = GameControl::GeneralGameControl;
        if (match && match->PlayerTeam && Ball::MainBall && match->GameState != GameStates::ShowField) {
            tally.Look(*match);
            if (Time::time >= nextLook_) {
                seen_.push_back({Time::time + reaction_(random_), Decide(*match)});
                nextLook_ = Time::time + DecisionInterval;
            }
            // Each look is acted on once its own reaction time has passed, in the order seen.
            while (!seen_.empty() && Time::time >= seen_.front().actAt) {
                Act(seen_.front().intent);
                seen_.pop_front();
            }
        }
        Input::Snapshot();
    }

    Tally tally;

private:
    struct Look {
        float actAt;
        Intent intent;
    };

    static void Act(const Intent& intent) {
        HoldArrows(intent.move);
        Input::SetKey(KeyCode::C, intent.sprint);
        Input::SetKey(KeyCode::X, intent.tackle);
        if (intent.shoot) Input::TapKey(KeyCode::X);
        if (intent.pass) Input::TapKey(KeyCode::Z);
    }

    std::mt19937 random_;
    std::uniform_real_distribution<float> reaction_{0.25f, 0.5f};
    std::deque<Look> seen_;
    float nextLook_ = 0;
};

void BM_NewcomerAgainstComputer(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("content not found");
        return;
    }
    const int matches = int(state.range(0));
    double attacks = 0, shots = 0, goals = 0, conceded = 0, lost = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= matches; ++seed) {
            Newcomer player{unsigned(seed)};
            engine::FrameLoop::hooks().inputSnapshot = [&player] { player.Frame(); };
            SimulationOptions o = SurveyMatch(seed, 3);
            o.Autoplay = false;  // team 1 is the newcomer's
            SimulationResult r = MatchSimulation::RunSimulatedMatch(o);
            engine::FrameLoop::hooks().inputSnapshot = nullptr;
            if (!r.Ok()) {
                state.SkipWithError(r.Error.c_str());
                return;
            }
            if (std::getenv("NEWCOMER_REPORTS")) std::fprintf(stderr, "%s\n", r.Report.dump().c_str());
            attacks += player.tally.attacks;
            lost += player.tally.lost;
            shots += MatchStats::Get(MatchEvent::Shot, 0);
            goals += r.Report["score"][0].get<int>();
            conceded += r.Report["score"][1].get<int>();
        }
    }
    const double n = double(matches) * double(state.iterations());
    state.counters["attacks_per_match"] = attacks / n;
    state.counters["shots_per_match"] = shots / n;
    state.counters["goals_per_match"] = goals / n;
    state.counters["conceded_per_match"] = conceded / n;
    state.counters["ball_lost_per_match"] = lost / n;
    state.counters["shots_per_attack"] = attacks > 0 ? shots / attacks : 0;
    state.counters["goals_per_attack"] = attacks > 0 ? goals / attacks : 0;
}
BENCHMARK(BM_NewcomerAgainstComputer)->Arg(32)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
