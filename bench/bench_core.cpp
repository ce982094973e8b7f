// Cost of the frame loop itself.
#include <benchmark/benchmark.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace {
// Times a frame over 1000 objects, each carrying one component whose update does next to nothing.
class Idle : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};
}  // namespace

static void BM_FrameWithIdleComponents(benchmark::State& state) {
    World::Reset();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("idle")->AddComponent<Idle>();
    // This frame runs before timing starts, so any first-frame work of the new components stays
    // out of the figure.
    FrameLoop::RunFrame(1 / 60.f);
    for (auto _ : state) FrameLoop::RunFrame(1 / 60.f);
    World::Reset();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);
