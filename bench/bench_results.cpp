// The game around the match: the save of a league matchday through the real match-end screen
// (routing, table, both stores in one transaction on disk), and the heap allocations of the
// end screen's frames after its first.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "BenchPrefs.h"
#include "competitions/LeagueControl.h"
#include "competitions/MatchEndMenuUI.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "gameplay/GameControl.h"
#include "gameplay/TeamControl.h"
#include "menus/UIControl.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/gui/GuiLayer.h"
#include "platform/math/Random.h"
#include "platform/services/NetworkReachability.h"

namespace {
using Varnel::Dorvalo::Gameplay::GameControl;
using Varnel::Dorvalo::Gameplay::GameStates;
namespace SO = Varnel::Dorvalo::ScriptableObjects;

constexpr float Frame = 1.0f / 60.0f;

// A Persian league season for club 0, and a stadium whose match has just ended 1:1.
Varnel::Dorvalo::UI::MatchEndMenuUI* EndOfMatchday(int level) {
    LeagueControl& league = LeagueControl::Main();
    league.PersianLeague_PlayerTeamID = 0;
    league.CreatePersianLeague();
    league.HaveSavedPersianLeague = true;
    league.PersianLeague_Level = level;
    SO::DataStorage& store = SO::DataStorage::Main();
    store.MatchType = Varnel::Dorvalo::MatchTypes::PersianLeague;
    store.Team1ID = 0;
    store.Team2ID = league.PersianLeague_Teams1[size_t(level + 1)];
    store.PlayerTeamPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    engine::SceneManager::LoadSceneNow("Stadium_1");
    engine::FrameLoop::RunFrame(Frame);
    GameControl* match = GameControl::GeneralGameControl;
    match->Team1->Score = 1;
    match->Team2->Score = 1;
    match->StartState(GameStates::End);
    engine::FrameLoop::RunFrame(Frame);  // the screen's first frame: names, scores, payout
    return match->m_MatchEndMenuUI->GetComponent<Varnel::Dorvalo::UI::MatchEndMenuUI>();
}

void Prepare() {
    engine::World::Reset();
    engine::GuiLayer::Install();
    engine::Random::InitState(3);
    engine::NetworkReachability::SetMode(engine::NetworkReachability::Mode::ForcedOffline);
}

// One iteration: matchday `iteration % 7` is handed over by the continue button; the time is
// that of the routing alone (the league's matchday, the sort and the save of both stores).
void BM_MatchdaySaveThroughTheEndScreen(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    BenchPrefs prefs;
    Prepare();
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Varnel::Dorvalo::UI::MatchEndMenuUI* end = EndOfMatchday(level);
        level = (level + 1) % 7;
        state.ResumeTiming();
        end->Next();
        state.PauseTiming();
        engine::SceneManager::CancelPending();  // the menu scene is not what is measured
        state.ResumeTiming();
    }
    engine::World::Reset();
}
BENCHMARK(BM_MatchdaySaveThroughTheEndScreen)->Unit(benchmark::kMillisecond)->Iterations(21);

// Heap allocations per frame of the end screen after its first frame, headless with the 2D
// layer's layout and hit testing running.
void BM_MatchEndScreenIdleFrame(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    BenchPrefs prefs;
    Prepare();
    EndOfMatchday(0);
    for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(Frame);  // the celebration settles
    long allocations = 0;
    for (auto _ : state) allocations += CountAllocations([] { engine::FrameLoop::RunFrame(Frame); });
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    engine::World::Reset();
}
BENCHMARK(BM_MatchEndScreenIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// Heap allocations per frame of each menu-scene screen after its first frame: the main menu,
// the competition chooser, a league table mid-season, the Orvanta groups and bracket, the coin
// screen. Arg: which screen.
void BM_MenuScreenIdleFrame(benchmark::State& state) {
    if (!LoadGameOnce()) {
        state.SkipWithError("no content");
        return;
    }
    BenchPrefs prefs;
    Prepare();
    LeagueControl& league = LeagueControl::Main();
    league.PersianLeague_PlayerTeamID = 3;
    league.CreatePersianLeague();
    league.HaveSavedPersianLeague = true;
    league.HandleMatchEnd_PersianLeague({2, 1});
    league.OrvantaLeague_PlayerTeamID = 20;
    league.CreateOrvantaLeague();
    league.HaveSavedOrvantaLeague = true;
    league.OrvantaLeague_Level = state.range(0) == 4 ? 4 : 1;
    if (league.OrvantaLeague_Level == 4) {
        for (int l = 3; l <= 4; ++l) {
            league.OrvantaLeague_Level = l;
            league.CalculateNextLevel_OrvantaLeague();
        }
    }
    league.CalculateNextMatch_OrvantaLeague();
    SO::DataStorage::Main().m_FirstTimeInGame = 1;  // past the tutorial
    SO::DataStorage::Main().MatchType = state.range(0) >= 3 ? Varnel::Dorvalo::MatchTypes::OrvantaLeague
                                                             : Varnel::Dorvalo::MatchTypes::PersianLeague;
    engine::SceneManager::LoadSceneNow("MainMenu");
    for (int i = 0; i < 5; ++i) engine::FrameLoop::RunFrame(Frame);
    const Varnel::Dorvalo::UI::UIControl& ui = *Varnel::Dorvalo::UI::UIControl::Current();
    engine::GameObject* screens[] = {ui.m_MainMenuUI, ui.m_LeagueSelectUI, ui.m_PersianLeagueTableMenuUI,
                                     ui.m_OrvantaLeagueGraphMenuUI, ui.m_OrvantaLeagueGraphMenuUI, ui.m_CoinMenuUI};
    const char* names[] = {"main menu", "chooser", "league table", "Orvanta groups", "Orvanta bracket", "coin screen"};
    engine::GameObject* screen = screens[state.range(0)];
    if (screen != ui.m_MainMenuUI && screen != ui.m_CoinMenuUI) ui.m_MainMenuUI->SetActive(false);
    screen->SetActive(true);
    engine::FrameLoop::RunFrame(Frame);  // its first frame
    long allocations = 0;
    for (auto _ : state) allocations += CountAllocations([] { engine::FrameLoop::RunFrame(Frame); });
    state.SetLabel(names[state.range(0)]);
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    engine::World::Reset();
}
BENCHMARK(BM_MenuScreenIdleFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
