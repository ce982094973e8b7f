// Frame cost of the forward renderer on a real context: ~300 boxes on a pitch at 1280x720,
// per-object draws versus one merged mesh, with and without 4x MSAA; and whole frames with
// trails, particles and text. Counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "BenchWindow.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Screen.h"
#include "platform/window/Window.h"

namespace {

using namespace engine;

constexpr int kColumns = 20, kRows = 15;  // 300 boxes

// Both variants place the same box mesh with the same position, turn, scale and tint, so their
// timings can be compared. Merged collects the boxes as pieces and ends with one renderer;
// otherwise each box gets its own object and renderer. Objects are added to the current world, so
// it has to be emptied first, as OpenContext does.
void BuildScene(bool merged) {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 25, -45};
    cam->transform()->LookAt({0, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 40;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshFilter>(MeshFactory::Plane(120, 80, 8));
    ground->AddComponent<MeshRenderer>(Material::Create(ShaderKind::Lit, Color(0.2f, 0.55f, 0.2f)));

    auto box = MeshFactory::Box();
    auto material = Material::Create(ShaderKind::Lit);
    std::vector<MeshCombiner::Instance> pieces;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Integer division and remainder lay the boxes out in rows of 20, 4 units apart. Box 0
        // lands at x -40, z -28 and box 299 at x 36, z 28.
        const Vector3 at(float(i % kColumns - kColumns / 2) * 4.0f, 1.0f, float(i / kColumns - kRows / 2) * 4.0f);
        // Red cycles through 7 steps and blue through 5, each from 0.3 to 1.0, so a colour pair
        // repeats only after 35 boxes.
        const Color tint(0.3f + 0.7f * float(i % 7) / 6.0f, 0.3f, 0.3f + 0.7f * float(i % 5) / 4.0f);
        if (merged) {
            // The piece holds a raw pointer to the mesh; box keeps it alive until Combine has run
            // below.
            pieces.push_back({box.get(), Matrix4x4::TRS(at, Quaternion::Euler(0, float(i * 17), 0), {1.5f, 2, 1.5f}), tint});
            continue;
        }
        GameObject* o = GameObject::Create("Box");
        o->transform()->localPosition = at;
        o->transform()->localRotation = Quaternion::Euler(0, float(i * 17), 0);
        o->transform()->localScale = {1.5f, 2, 1.5f};
        o->AddComponent<MeshFilter>(box);
        o->AddComponent<MeshRenderer>(material)->material()->color = tint;
    }
    if (merged) {
        GameObject* crowd = GameObject::Create("Merged");
        crowd->AddComponent<MeshFilter>(MeshCombiner::Combine(pieces));
        crowd->AddComponent<MeshRenderer>(material);
    }
}

// Emitters, trails and shirt numbers: the geometry rebuilt every frame.
void AddEffects() {
    // Two rows of 11, x from -30 to 30 and z at -5 or 5. MoveFootballers finds these objects by
    // their name, so the two strings must stay equal.
    for (int i = 0; i < 22; ++i) {
        GameObject* o = GameObject::Create("Footballer");
        o->transform()->localPosition = {float(i % 11 - 5) * 6.0f, 1.5f, float(i / 11) * 10.0f - 5.0f};
        o->AddComponent<TrailRenderer>()->time = 0.5f;
        o->AddComponent<TextMesh>()->text = std::to_string(i + 1);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* o = GameObject::Create("Dust");
        o->transform()->localPosition = {float(i) * 8.0f - 12.0f, 0.5f, 0};
        o->AddComponent<ParticleSystem>()->rateOverTime = 40;
    }
}

// Moves the footballers so trails grow and fade.
void MoveFootballers(int frame) {
    // The step follows a sine with a period of about 126 frames, so the shirts drift some 8 units
    // one way and then back, and never leave the pitch in a long run.
    for (const auto& o : World::Objects())
        if (o->name == "Footballer") o->transform()->localPosition.x += std::sin(float(frame) * 0.05f) * 0.2f;
}

// On false the run is already marked as skipped, and the caller must return without entering its
// timing loop. The caller owns the window, which has to outlive every frame drawn.
bool OpenContext(benchmark::State& state, Window& window, int msaa) {
    World::Reset();
    GraphicsOptions graphics;
    graphics.msaaSamples = msaa;
    if (!OpenBenchWindow(window, "render bench", graphics)) {
        state.SkipWithError("no OpenGL 3.3 context (run under xvfb-run -a, or with no DISPLAY)");
        return false;
    }
    return true;
}

// Args: MSAA samples, merged (0/1).
void BM_RenderBoxes(benchmark::State& state) {
    Window window;
    if (!OpenContext(state, window, int(state.range(0)))) return;
    BuildScene(state.range(1) != 0);
    for (int i = 0; i < 5; ++i) Graphics::RenderFrame();  // uploads and warm-up
    // Drains the warm-up frames, so their GPU work is not charged to the first timed one.
    Graphics::WaitForGpu();
    long allocations = 0;
    for (auto _ : state) {
        // Only RenderFrame is counted: the wait and the swap below are timed, but their
        // allocations stay out of the sum.
        gAllocations = 0;
        gCounting = true;
        Graphics::RenderFrame();
        gCounting = false;
        allocations += gAllocations;
        Graphics::WaitForGpu();
        window.Swap();
    }
    // A rate is divided by the elapsed time, here wall time: 300 iterations in 2 s give 150.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = Graphics::stats().drawCalls;
    state.counters["triangles"] = Graphics::stats().triangles;
    state.counters["cpuMs"] = Graphics::stats().cpuMs;
    state.counters["allocsPerFrame"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
    state.SetLabel(Graphics::Describe());
    // The scene goes while the window is still open, so whatever it frees on the GPU still has a
    // context.
    World::Reset();
    window.Close();
    Screen::Reset();
}
// Six runs, each sample count with and without merging. Wall time is used because waiting for the
// GPU may cost little CPU time.
BENCHMARK(BM_RenderBoxes)
    ->ArgsProduct({{4, 2, 0}, {0, 1}})
    ->ArgNames({"msaa", "merged"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Whole frames through the frame loop with effects: allocations in steady state.
void BM_RenderEffectsFrame(benchmark::State& state) {
    Window window;
    if (!OpenContext(state, window, 4)) return;
    BuildScene(true);
    AddEffects();
    FrameLoop::hooks().render = [] { Graphics::RenderFrame(); };
    int frame = 0;
    // 120 frames are 2 s, four times the trails' 0.5 s. The counter runs on into the timed loop,
    // so the motion has no jump.
    for (; frame < 120; ++frame) {  // pools fill, trails reach their length
        MoveFootballers(frame);
        FrameLoop::RunFrame(1.0f / 60.0f);
    }
    long allocations = 0;
    for (auto _ : state) {
        MoveFootballers(frame++);
        gAllocations = 0;
        gCounting = true;
        FrameLoop::RunFrame(1.0f / 60.0f);
        gCounting = false;
        allocations += gAllocations;
        Graphics::WaitForGpu();
    }
    state.counters["drawCalls"] = Graphics::stats().drawCalls;
    state.counters["allocsPerFrame"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
    // Left set, the hook would draw in a later RunFrame, after this window has closed.
    FrameLoop::hooks().render = nullptr;  // only ours: the 2D layer's stay for later benchmarks
    World::Reset();
    window.Close();
    Screen::Reset();
}
BENCHMARK(BM_RenderEffectsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
