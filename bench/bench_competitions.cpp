// How long the competition store takes to save through the real preference file.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPrefs.h"
#include "competitions/LeagueControl.h"

namespace {

// A season in progress in all three leagues: the store holds every key once saved.
LeagueControl SeasonInProgress() {
    LeagueControl league;
    league.PersianLeague_PlayerTeamID = 3;
    league.CreatePersianLeague();
    league.HaveSavedPersianLeague = true;
    league.HandleMatchEnd_PersianLeague({2, 1});
    return league;
}

// The common case: after a matchday a few dozen of the 174 values have changed.
void BM_LeagueControlSaveAfterMatchday(benchmark::State& state) {
    BenchPrefs prefs;
    LeagueControl league = SeasonInProgress();
    league.SaveData();
    for (auto _ : state) {
        state.PauseTiming();
        if (league.PersianLeague_Level >= 7) league.CreatePersianLeague();
        league.HandleMatchEnd_PersianLeague({1, 0});
        state.ResumeTiming();
        league.SaveData();
    }
}
BENCHMARK(BM_LeagueControlSaveAfterMatchday)->Unit(benchmark::kMicrosecond);

// The worst case: every stored value differs from the file.
void BM_LeagueControlSaveAllChanged(benchmark::State& state) {
    BenchPrefs prefs;
    LeagueControl league = SeasonInProgress();
    for (auto _ : state) {
        state.PauseTiming();
        league.ForEachStoredValue([](const std::string&, int& value) { value = value == 1 ? 0 : 1; });
        state.ResumeTiming();
        league.SaveData();
    }
}
BENCHMARK(BM_LeagueControlSaveAllChanged)->Unit(benchmark::kMicrosecond);

// A save with nothing to write: the walk over the keys and an empty flush.
void BM_LeagueControlSaveUnchanged(benchmark::State& state) {
    BenchPrefs prefs;
    LeagueControl league = SeasonInProgress();
    league.SaveData();
    for (auto _ : state) league.SaveData();
}
BENCHMARK(BM_LeagueControlSaveUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
