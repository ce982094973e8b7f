// Costs of the interface language. A switch with every screen of a scene built (the menu scene
// when it exists), timed for the switch itself and for the frame after it, which lays out and
// shapes the new words; as the game makes it, and with every screen relabelled at once. And the
// glyph atlas each language needs on its own engine: every label of every scene at its
// 1280x720 pixel size, and every team and footballer name at the list and card sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/localization/LanguageListener.h"
#include "platform/render/Screen.h"
#include "platform/text/TextEngine.h"

namespace {

using namespace engine;
namespace SO = Varnel::Dorvalo::ScriptableObjects;
namespace L = Varnel::Dorvalo::Localization;
using Clock = std::chrono::steady_clock;

constexpr float Frame = 1.0f / 60.0f;

std::string SceneToMeasure() {
    LoadGameOnce();  // registers the scenes
    return SceneManager::Exists("MainMenu") ? "MainMenu" : "Stadium_1";
}

bool LoadScene(const std::string& scene, int language) {
    if (!LoadGameOnce()) return false;
    World::Reset();
    Input::Reset();
    Screen::width = 1280;
    Screen::height = 720;
    L::SetCurrentLanguage(language);
    SO::DataStorage& store = SO::DataStorage::Main();
    store = SO::DataStorage{};
    store.Team1ID = 3;
    store.Team2ID = 20;
    store.PlayerTeamPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    if (!SceneManager::LoadSceneNow(scene)) return false;
    FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(Frame);
    return true;
}

// The worst case of a switch: every listener of the scene told, hidden screens included, and
// every label's new words shaped at its 720p size (what showing each screen in turn would cost).
void RelabelEverything(int language) {
    for (const auto& object : World::Objects())
        for (const auto& component : object->components())
            if (auto* listener = dynamic_cast<LanguageListener*>(component.get())) listener->ChangedLanguage(language);
    TextEngine* engine = GuiText::Engine();
    if (!engine) return;
    for (const auto& object : World::Objects())
        for (const auto& component : object->components())
            if (const auto* label = dynamic_cast<const Text*>(component.get()); label && !label->text.empty()) {
                TextStyle style;
                style.pixelSize = int(std::lround(label->fontSize * 720.0 / 900.0));
                style.bold = label->fontStyle == FontStyle::Bold;
                style.arabicFirst = label->font && label->font->arabicFirst;
                engine->Layout(label->text, style);
            }
}

// The GUI pass of one frame, headless: layout, the canvases' triangles and the text they shape.
void GuiFrame(DrawList& list) {
    GuiLayer::BeginFrame();
    World::RunGUI();
    GuiLayer::EndFrame();
    GuiLayer::BuildDrawList(list);
}

// Arg: 0 the switch as the game makes it (the open screens relabel, hidden ones when shown),
// 1 every screen relabelled and shaped at once. English and Farsi in turn.
void BM_LanguageSwitch(benchmark::State& state) {
    if (!LoadScene(SceneToMeasure(), L::English)) {
        state.SkipWithError("no content");
        return;
    }
    const bool everything = state.range(0) == 1;
    DrawList list;
    GuiFrame(list);
    int language = L::English;
    // The first switch to Farsi shapes every new word; later ones find them in the layout cache.
    double switchMs = 0, frameMs = 0, firstSwitchMs = -1, firstFrameMs = -1;
    for (auto _ : state) {
        language = language == L::English ? L::Farsi : L::English;
        const auto start = Clock::now();
        L::SetCurrentLanguage(language);
        if (everything) RelabelEverything(language);
        const auto switched = Clock::now();
        GuiFrame(list);
        const double s = std::chrono::duration<double, std::milli>(switched - start).count();
        const double f = std::chrono::duration<double, std::milli>(Clock::now() - switched).count();
        if (firstSwitchMs < 0) {
            firstSwitchMs = s;
            firstFrameMs = f;
        }
        switchMs += s;
        frameMs += f;
    }
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["firstSwitchMs"] = firstSwitchMs;
    state.counters["firstNextFrameMs"] = firstFrameMs;
    state.counters["switchMs"] = switchMs / n;
    state.counters["nextGuiFrameMs"] = frameMs / n;
    state.counters["objects"] = double(World::Objects().size());
    state.counters["vertices"] = double(list.vertices().size());
    state.SetLabel(SceneToMeasure());
    World::Reset();
    L::SetCurrentLanguage(L::English);
}
BENCHMARK(BM_LanguageSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

// Arg: language code. A fresh text engine takes every label of every scene and every name.
void BM_GlyphAtlasPerLanguage(benchmark::State& state) {
    const int language = int(state.range(0));
    std::string error;
    std::unique_ptr<TextEngine> text;
    for (auto _ : state) {
        text = TextEngine::CreateFromSystemFonts(error);
        if (!text) break;
        const auto lay = [&](const std::string& s, int px, bool bold) {
            TextStyle style;
            style.pixelSize = px;
            style.bold = bold;
            style.arabicFirst = language == L::Farsi;
            text->Layout(s, style);
        };
        for (const std::string& scene : SceneManager::Names()) {
            if (!LoadScene(scene, language)) break;
            for (const auto& object : World::Objects())
                for (const auto& component : object->components())
                    if (const auto* label = dynamic_cast<const Text*>(component.get()); label && !label->text.empty())
                        lay(label->text, int(std::lround(label->fontSize * 720.0 / 900.0)),
                            label->fontStyle == FontStyle::Bold);
        }
        for (const SO::Team& team : SO::Content::Main().m_Teams) {
            const std::string& name = language == L::Farsi ? team.FarsiName : team.Name;
            lay(name, 24, true);  // tables and pickers
            lay(name, 22, false);
            for (const SO::Player& p : team.Players) {
                lay(language == L::Farsi ? p.FarsiName : p.PlayerName, 22, true);  // the HUD card
                lay(language == L::Farsi ? p.FarsiName : p.PlayerName, 16, false);  // scorers
            }
        }
    }
    if (!text) {
        state.SkipWithError(error.empty() ? "no content" : error.c_str());
        return;
    }
    const GlyphAtlas& atlas = text->Atlas();
    size_t bytes = 0;
    std::string sizes;
    for (size_t i = 0; i < atlas.PageCount(); ++i) {
        bytes += size_t(atlas.GetPage(i).width) * size_t(atlas.GetPage(i).height);
        sizes += (sizes.empty() ? "" : " ") + std::to_string(atlas.GetPage(i).width) + "x" +
                 std::to_string(atlas.GetPage(i).height);
    }
    state.counters["atlasPages"] = double(atlas.PageCount());
    state.counters["atlasKiB"] = double(bytes) / 1024.0;
    state.counters["glyphs"] = double(atlas.GlyphCount());
    state.SetLabel("pages " + sizes);
    World::Reset();
    L::SetCurrentLanguage(L::English);
}
BENCHMARK(BM_GlyphAtlasPerLanguage)->Arg(L::English)->Arg(L::Farsi)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
