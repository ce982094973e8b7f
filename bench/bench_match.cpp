// Whole simulated matches: frames per wall-clock second, simulated time per wall second, a
// survey of match figures over seeds, and one frame's cost split into its parts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchSimulation.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

using namespace Varnel::Dorvalo::Gameplay;

namespace {

constexpr float Frame = 1.0f / 60.0f;

SimulationOptions Options(int seed, int minutes) { return SurveyMatch(seed, minutes); }

// One 3-minute match per iteration, unwatched as --simulate plays it, over a fixed set of
// pairings (seed 4, team 4 against 20 in stadium 5, holds the most crowded restarts of the first
// twenty). The same pairings every run, so figures compare across builds.
void BM_SimulatedMatch(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    constexpr int Pairings[] = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Application::isUnwatched = true;
    double frames = 0, sim = 0, wall = 0;
    size_t next = 0;
    for (auto _ : state) {
        SimulationResult r = MatchSimulation::RunSimulatedMatch(Options(Pairings[next++ % std::size(Pairings)], 3));
        frames += r.Report["frames"].get<double>();
        sim += r.Report["sim_seconds"].get<double>();
        wall += r.Report["wall_seconds"].get<double>();
    }
    state.counters["frames_per_wall_second"] = frames / wall;
    state.counters["sim_per_wall"] = sim / wall;
    state.counters["frames_per_match"] = frames / double(state.iterations());
    state.counters["us_per_frame"] = 1e6 * wall / frames;
    engine::Application::isUnwatched = false;
    engine::World::Reset();
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond)->Iterations(8);

struct Spread {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    double Mean() const {
        double sum = 0;
        for (double v : values) sum += v;
        return values.empty() ? 0 : sum / double(values.size());
    }
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Max() const { return *std::max_element(values.begin(), values.end()); }
};

// Figures per match over 50 seeds of 3-minute matches (one iteration plays all 50).
void BM_MatchSurvey(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    const char* names[] = {"goals", "shots", "throw_ins", "corners", "goal_kicks", "passes", "tackles_won"};
    std::vector<Spread> spreads(std::size(names));
    int finished = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= state.range(0); ++seed) {
            SimulationResult r = MatchSimulation::RunSimulatedMatch(Options(seed, 3));
            finished += r.Report["finished"].get<bool>() ? 1 : 0;
            for (size_t i = 0; i < std::size(names); ++i) spreads[i].Add(r.Report["events"][names[i]].get<double>());
        }
    }
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string n = names[i];
        state.counters[n + "_mean"] = spreads[i].Mean();
        state.counters[n + "_min"] = spreads[i].Min();
        state.counters[n + "_max"] = spreads[i].Max();
    }
    state.counters["finished"] = finished;
    engine::World::Reset();
}
BENCHMARK(BM_MatchSurvey)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

// A match brought to a minute of open play, for the per-part frame costs below.
GameControl* MidMatch() {
    LoadGameOnce();
    SimulationOptions o = Options(3, 3);
    o.StopAfterSeconds = 60;
    MatchSimulation::RunSimulatedMatch(o);
    return GameControl::GeneralGameControl;
}

// The frame clock moves on as a frame would, so that jobs and waits keep changing.
void AdvanceClock() {
    engine::Time::deltaTime = Frame;
    engine::Time::time += Frame;
}

void BM_FrameWhole(benchmark::State& state) {
    MidMatch();
    for (auto _ : state) engine::FrameLoop::RunFrame(Frame);
    engine::World::Reset();
}

// The two team controls, 22 footballers and their brains: the game's AI and movement.
void BM_FrameAIAndFootballers(benchmark::State& state) {
    GameControl* match = MidMatch();
    for (auto _ : state) {
        AdvanceClock();
        match->Team1->Update();
        match->Team2->Update();
        for (Player* p : match->AllPlayers) {
            if (p->AIControl->gameObject()->activeInHierarchy()) p->AIControl->Update();
            p->Update();
        }
    }
    engine::World::Reset();
}

// The brains alone: job choice and job steps of the AI-controlled footballers.
void BM_FrameBrains(benchmark::State& state) {
    GameControl* match = MidMatch();
    for (auto _ : state) {
        AdvanceClock();
        for (Player* p : match->AllPlayers)
            if (p->AIControl->gameObject()->activeInHierarchy()) p->AIControl->Update();
    }
    engine::World::Reset();
}

void BM_FrameBall(benchmark::State& state) {
    MidMatch();
    Ball* ball = Ball::MainBall;
    for (auto _ : state) {
        AdvanceClock();
        ball->FixedUpdate();
        ball->Update();
        ball->LateUpdate();
    }
    engine::World::Reset();
}

// One fixed step; at 60 frames a second a frame owes 0.83 of them on average.
void BM_FramePhysicsStep(benchmark::State& state) {
    MidMatch();
    for (auto _ : state) engine::Physics::Step(engine::Time::fixedDeltaTime);
    engine::World::Reset();
}

BENCHMARK(BM_FrameWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAIAndFootballers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBrains)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
