// A whole stadium in play on a real context at 1280x720 per anti-aliasing mode (0 off, 1 the
// post-process pass, 2 and 4 samples): both teams, the referee,
// the crowd and the effects, driven by the real scene builder and the match's own AI. Reports
// frames per second, the game's and the renderer's CPU time per frame and the draw calls.
// Run it as the game would on a small machine: LP_NUM_THREADS=2 taskset -c 0,1.
// With DORVALO_BENCH_SHOTS=DIR it also writes two screenshots per stadium into DIR: the walk-on
// of the intro and a moment of play, each at a fixed frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "BenchWindow.h"
#include "data/DataStorage.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"

namespace {

using namespace engine;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
using Clock = std::chrono::steady_clock;

constexpr float Frame = 1.0f / 60.0f;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Both sides in the computer's hands, so the match plays itself.
void HandBothTeamsToAI() {
    using namespace Varnel::Dorvalo::Gameplay;
    GameControl* match = GameControl::GeneralGameControl;
    if (!match || !match->Team1) return;
    TeamControl& team = *match->Team1;
    team.ControlType = ControlTypes::AI;
    if (Player* current = team.Players[size_t(team.InControlPlayer)]) team.SetControlForPlayer(current);
}

// Args: stadium number 1..7, anti-aliasing mode as the setting holds it.
void BM_StadiumMatchFrame(benchmark::State& state) {
    const int stadium = int(state.range(0));
    const GraphicsOptions graphics = GraphicsOptions::ForAntiAliasing(int(state.range(1)));
    Window window;
    const bool opened = OpenBenchWindow(window, "stadium bench", graphics);
    if (!opened || !LoadGameOnce()) {
        state.SkipWithError("no OpenGL 3.3 context or no content (run under xvfb-run -a)");
        return;
    }
    World::Reset();
    Input::Reset();
    Random::InitState(5);
    SO::DataStorage& store = SO::DataStorage::Main();
    store = SO::DataStorage{};
    store.Team1ID = 2;  // blue shirts
    store.Team2ID = 6;  // orange shirts
    store.MatchMaxTime = 3;
    store.PlayerTeamPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Clock::duration renderTime{};
    FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    FrameLoop::hooks().render = [&renderTime] {
        const Clock::time_point start = Clock::now();
        Graphics::RenderFrame();
        renderTime += Clock::now() - start;
    };
    SceneManager::LoadSceneNow("Stadium_" + std::to_string(stadium));
    const char* shots = std::getenv("DORVALO_BENCH_SHOTS");
    const std::string shot = shots ? std::string(shots) + "/stadium-" + std::to_string(stadium) : std::string();
    for (int i = 0; i < 200; ++i) FrameLoop::RunFrame(Frame);
    if (shots) Graphics::WriteScreenshot(shot + "-intro.png");
    Input::TapKey(KeyCode::Return);  // ends the intro: kick-off
    FrameLoop::RunFrame(Frame);
    HandBothTeamsToAI();
    for (int i = 0; i < 600; ++i) FrameLoop::RunFrame(Frame);
    Graphics::WaitForGpu();
    // Before the timed frames, whose number depends on the machine, so the shot is the same moment every run.
    if (shots) Graphics::WriteScreenshot(shot + "-play.png");

    double gameMs = 0, renderMs = 0, gpuWaitMs = 0;
    int drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        renderTime = {};
        const Clock::time_point start = Clock::now();
        FrameLoop::RunFrame(Frame);
        const Clock::time_point ran = Clock::now();
        Graphics::WaitForGpu();
        window.Swap();
        gpuWaitMs += Ms(Clock::now() - ran);
        renderMs += Ms(renderTime);
        gameMs += Ms(ran - start) - Ms(renderTime);
        drawCalls = std::max(drawCalls, Graphics::stats().drawCalls);
        triangles = std::max(triangles, Graphics::stats().triangles);
    }
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["gameMs"] = gameMs / n;
    state.counters["renderCpuMs"] = renderMs / n;
    state.counters["gpuWaitMs"] = gpuWaitMs / n;
    state.counters["maxDrawCalls"] = drawCalls;
    state.counters["maxTriangles"] = triangles;
    state.SetLabel(Graphics::Describe());
    // Only the hooks set here: the 2D layer installs its own once per process and would not
    // come back for the next stadium.
    FrameLoop::hooks().inputSnapshot = nullptr;
    FrameLoop::hooks().render = nullptr;
    World::Reset();
    window.Close();
    Screen::Reset();
}
BENCHMARK(BM_StadiumMatchFrame)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {1}})
    ->ArgsProduct({{1}, {0, 2, 4}})
    ->ArgNames({"stadium", "aa"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
