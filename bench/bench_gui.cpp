// Costs of the 2D layer. The match HUD of a real stadium: its per-frame CPU time headless
// (layout, pointer routing, the GUI pass and tessellation) and drawn on a real context (CPU
// time of the whole pass and its draw calls). And the glyph atlas the game's texts need: every
// team and footballer name at the HUD's sizes, English and Farsi on separate engines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchGame.h"
#include "BenchWindow.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/gui/GuiLayer.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/text/TextEngine.h"
#include "platform/window/Window.h"

namespace {

using namespace engine;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
namespace L = Varnel::Dorvalo::Localization;
using Clock = std::chrono::steady_clock;

constexpr float Frame = 1.0f / 60.0f;

// A stadium past its intro, the HUD showing; `language` 25 or 30.
bool StartMatch(int language) {
    if (!LoadGameOnce()) return false;
    World::Reset();
    Input::Reset();
    Random::InitState(5);
    L::SetCurrentLanguage(language);
    SO::DataStorage& store = SO::DataStorage::Main();
    store = SO::DataStorage{};
    store.Team1ID = 3;
    store.Team2ID = 20;
    store.PlayerTeamPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (!SceneManager::LoadSceneNow("Stadium_1")) return false;
    FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    FrameLoop::RunFrame(Frame);
    Input::TapKey(KeyCode::Return);
    for (int i = 0; i < 120; ++i) FrameLoop::RunFrame(Frame);
    return true;
}

// Arg: language code. The 2D layer's work of one frame, without drawing.
void BM_HudFrameHeadless(benchmark::State& state) {
    if (!StartMatch(int(state.range(0)))) {
        state.SkipWithError("no content");
        return;
    }
    DrawList list;
    for (auto _ : state) {
        GuiLayer::BeginFrame();
        World::RunGUI();
        GuiLayer::EndFrame();
        GuiLayer::BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["vertices"] = double(list.vertices().size());
    state.counters["batches"] = double(list.batches().size());
    state.counters["elements"] = GuiLayer::Stats().canvasElements;
    World::Reset();
    L::SetCurrentLanguage(L::English);
}
BENCHMARK(BM_HudFrameHeadless)->Arg(L::English)->Arg(L::Farsi)->Unit(benchmark::kMicrosecond);

// Arg: language code. The whole GUI pass on a 1280x720 context after the 3D frame.
void BM_HudFrameDrawn(benchmark::State& state) {
    Window window;
    const bool opened = OpenBenchWindow(window, "gui bench");
    if (!opened || !StartMatch(int(state.range(0)))) {
        state.SkipWithError("no OpenGL 3.3 context or no content (run under xvfb-run -a)");
        return;
    }
    for (int i = 0; i < 30; ++i) FrameLoop::RunFrame(Frame);  // uploads and glyphs happen here
    double guiMs = 0, endMs = 0;
    for (auto _ : state) {
        Graphics::RenderFrame();
        const auto start = Clock::now();
        GuiLayer::BeginFrame();
        World::RunGUI();
        GuiLayer::EndFrame();
        guiMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        endMs += GuiLayer::Stats().endMs;
        Graphics::WaitForGpu();
        window.Swap();
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["guiCpuMs"] = guiMs / frames;
    state.counters["drawPartMs"] = endMs / frames;
    state.counters["guiDrawCalls"] = GuiLayer::Stats().drawCalls;
    state.counters["guiVertices"] = GuiLayer::Stats().vertices;
    state.counters["atlasKiB"] = double(GuiLayer::Stats().atlasBytes) / 1024.0;
    state.SetLabel(Graphics::Describe());
    World::Reset();
    Graphics::Shutdown();
    window.Close();
    Screen::Reset();
    L::SetCurrentLanguage(L::English);
}
BENCHMARK(BM_HudFrameDrawn)->Arg(L::English)->Arg(L::Farsi)->Unit(benchmark::kMillisecond)->Iterations(200);

// Arg: language code. Every team and footballer name at the HUD's pixel sizes on a 720p
// screen (card name 22 px bold, scores 37 px bold, clock 27 px bold) and a menu size (18 px).
void BM_GlyphAtlasForGameTexts(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    const bool farsi = state.range(0) == L::Farsi;
    size_t bytes = 0, glyphs = 0, pages = 0;
    for (auto _ : state) {
        std::string error;
        std::unique_ptr<TextEngine> text = TextEngine::CreateFromSystemFonts(error);
        if (!text) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto lay = [&](const std::string& s, int px, bool bold) {
            TextStyle style;
            style.pixelSize = px;
            style.bold = bold;
            text->Layout(s, style);
        };
        for (const SO::Team& team : SO::Content::Main().m_Teams) {
            lay(farsi ? team.FarsiName : team.Name, 18, false);
            for (const SO::Player& p : team.Players) {
                lay(farsi ? p.FarsiName : p.PlayerName, 22, true);
                lay(farsi ? p.FarsiName : p.PlayerName, 18, false);
            }
        }
        for (int n = 0; n <= 99; ++n) {
            const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
            lay(two + " : " + two, 27, true);
            lay(std::to_string(n), 37, true);
        }
        bytes = glyphs = 0;
        pages = text->Atlas().PageCount();
        for (size_t i = 0; i < pages; ++i) bytes += size_t(text->Atlas().GetPage(i).width) * text->Atlas().GetPage(i).height;
        glyphs = text->Atlas().GlyphCount();
    }
    state.counters["atlasKiB"] = double(bytes) / 1024.0;
    state.counters["atlasPages"] = double(pages);
    state.counters["glyphs"] = double(glyphs);
}
BENCHMARK(BM_GlyphAtlasForGameTexts)->Arg(L::English)->Arg(L::Farsi)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
