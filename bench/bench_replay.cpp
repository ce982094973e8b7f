// The instant replay's cost: a match frame while the replay records, and a held frame while it
// plays (headless: no render), with the heap allocations of each.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "gameplay/MatchSimulation.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/World.h"
#include "presentation/InstantReplay.h"

namespace {

using namespace Varnel::Dorvalo::Gameplay;
using Varnel::Dorvalo::UI::InstantReplay;

constexpr float Frame = 1.0f / 60.0f;

// A minute of a match, the replay recording or not; it stays so afterwards.
bool MidMatch(benchmark::State& state, bool replay) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return false;
    }
    SimulationOptions o = SurveyMatch(3, 3);
    o.StopAfterSeconds = 60;
    o.Replay = replay;
    MatchSimulation::RunSimulatedMatch(o);
    return true;
}

void RunMeasured(benchmark::State& state) {
    long allocations = 0;
    for (auto _ : state) allocations += CountAllocations([] { engine::FrameLoop::RunFrame(Frame); });
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["held"] = engine::FrameLoop::lastFrameHeld() ? 1 : 0;
}

// Arg 0: the replay off (the match's own frame), 1: recording.
void BM_FrameRecordingReplay(benchmark::State& state) {
    if (!MidMatch(state, state.range(0) == 1)) return;
    RunMeasured(state);
    InstantReplay::Enabled = false;
    engine::World::Reset();
}

// Played on to the first goal's replay, then its held frames.
void BM_ReplayHeldFrame(benchmark::State& state) {
    if (!MidMatch(state, true)) return;
    for (int i = 0; i < 60 * 600 && !(InstantReplay::Current() && InstantReplay::Current()->Playing()); ++i)
        engine::FrameLoop::RunFrame(Frame);
    if (!InstantReplay::Current() || !InstantReplay::Current()->Playing()) {
        state.SkipWithError("no goal in ten minutes of play");
        return;
    }
    RunMeasured(state);
    InstantReplay::Enabled = false;
    engine::World::Reset();
}

}  // namespace

BENCHMARK(BM_FrameRecordingReplay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_ReplayHeldFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
