// Kill test of the two stores: a child process saves complete, self-checking snapshots of the
// progress store and the competition store in a loop and is killed with SIGKILL at a random
// moment; the parent then reopens the preference store and checks that both stores hold the same
// complete snapshot, no older than the last one the child finished before the previous kill.
//
//   dorvalo_store_kill [--runs N] [--seed S] [--separate-saves]
//
// --separate-saves saves the two stores one after the other, in two transactions, to show that
// the test catches a kill between them. Exit 0 when every run found one whole snapshot.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

using Varnel::Dorvalo::ScriptableObjects::DataStorage;

namespace {

struct Options {
    int runs = 40;
    unsigned seed = std::random_device{}();
    bool separateSaves = false;
};

// One bit of snapshot n for the k-th stored value: neighbouring snapshots differ in about half
// of the values, so a mix of two is always seen.
int Bit(int n, int k) {
    uint32_t h = uint32_t(n) * 2654435761u ^ uint32_t(k) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return int(h & 1);
}

// Every competition value of snapshot n, in store order (flags take 0/1, so all values do).
void FillCompetitions(LeagueControl& league, int n) {
    int k = 0;
    league.ForEachStoredValue([&](const std::string&, int& value) { value = Bit(n, k++); });
}

// The progress store of snapshot n; its coin balance names the snapshot.
void FillProgress(DataStorage& progress, int n) {
    progress.Coin = n;
    progress.Ball = n % (DataStorage::MaxBall + 1);
    progress.Field = n % (DataStorage::MaxField + 1);
    progress.Team1Kit = Bit(n, 1);
    progress.Team2Kit = Bit(n, 2);
    progress.LastDailyMatch_Year = 1 + n % 366;
    progress.m_FirstTimeInGame = Bit(n, 3);
    progress.m_PlayerCommented = Bit(n, 4) == 1;
    progress.m_CheckPrivacyPolicy = Bit(n, 5) == 1;
    progress.MuteMusic = Bit(n, 6) == 1;
}

std::vector<int> CompetitionValues(LeagueControl& league) {
    std::vector<int> values;
    league.ForEachStoredValue([&](const std::string&, int& value) { values.push_back(value); });
    return values;
}

std::vector<int> ProgressValues(const DataStorage& progress) {
    std::vector<int> values;
    progress.WriteKeptValues([&](const std::string&, int value) { values.push_back(value); });
    return values;
}

// Child: saves snapshot after snapshot until killed; tells the parent after the first.
[[noreturn]] void SaveForever(const std::string& dir, int first, bool separateSaves, int readyPipe) {
    engine::Debug::SetQuiet(true);
    engine::PlayerPrefs::Open(dir);
    DataStorage progress;
    LeagueControl league;
    league.m_DataStorage = &progress;
    for (int n = first;; ++n) {
        FillProgress(progress, n);
        FillCompetitions(league, n);
        if (separateSaves) {
            league.SaveData();
            progress.SaveData();
        } else {
            league.SaveBothStores();
        }
        if (n == first) {
            const char ready = 1;
            if (write(readyPipe, &ready, 1) != 1) _exit(4);
        }
    }
}

// The snapshot both stores hold, or -1 with the reason printed.
int StoredSnapshot(const std::string& dir) {
    engine::PlayerPrefs::Open(dir);
    DataStorage progress;
    LeagueControl league;
    progress.LoadData();
    league.LoadData();
    engine::PlayerPrefs::Close();
    const int n = progress.Coin;
    DataStorage expectedProgress;
    LeagueControl expectedLeague;
    FillProgress(expectedProgress, n);
    FillCompetitions(expectedLeague, n);
    if (ProgressValues(progress) != ProgressValues(expectedProgress)) {
        std::printf("  the progress store is not one whole snapshot (coins %d)\n", n);
        return -1;
    }
    if (CompetitionValues(league) != CompetitionValues(expectedLeague)) {
        std::printf("  the competition store does not hold snapshot %d, which the progress store holds\n", n);
        return -1;
    }
    return n;
}

// One run: start a saver, kill it after `delay`, check what is stored. Returns the stored
// snapshot, or -1 when the run failed.
int KillRun(const std::string& dir, int last, bool separateSaves, std::chrono::microseconds delay) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) SaveForever(dir, last + 1, separateSaves, ready[1]);
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!started || !WIFSIGNALED(status)) {
        std::printf("  the saver failed before its first save (status %d)\n", status);
        return -1;
    }
    const int stored = StoredSnapshot(dir);
    if (stored >= 0 && stored <= last) {
        std::printf("  snapshot %d is stored, but the saver had finished %d\n", stored, last + 1);
        return -1;
    }
    return stored;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--separate-saves") {
            o.separateSaves = true;
        } else if (arg == "--runs" && i + 1 < argc) {
            o.runs = std::atoi(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            o.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: dorvalo_store_kill [--runs N] [--seed S] [--separate-saves]\n");
            return false;
        }
    }
    return o.runs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    std::string dir = (std::filesystem::temp_directory_path() / "dorvalo-kill-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    engine::Debug::SetQuiet(true);

    // Snapshot 0 is on disk before the first kill; no connection may cross fork().
    engine::PlayerPrefs::Open(dir);
    DataStorage progress;
    LeagueControl league;
    league.m_DataStorage = &progress;
    FillProgress(progress, 0);
    FillCompetitions(league, 0);
    league.SaveBothStores();
    engine::PlayerPrefs::Close();

    std::mt19937 random(o.seed);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int last = 0, failed = 0;
    for (int run = 1; run <= o.runs; ++run) {
        const int stored = KillRun(dir, last, o.separateSaves, std::chrono::microseconds(delayMicros(random)));
        if (stored < 0) {
            ++failed;
            std::printf("run %d of %d (seed %u) failed\n", run, o.runs, o.seed);
            // Start the next run from a whole snapshot again.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directory(dir);
            engine::PlayerPrefs::Open(dir);
            FillProgress(progress, last);
            FillCompetitions(league, last);
            league.SaveBothStores();
            engine::PlayerPrefs::Close();
            continue;
        }
        last = stored;
    }
    std::filesystem::remove_all(dir);
    std::printf("store kill test: %d runs, %d failed, last snapshot %d (seed %u%s)\n", o.runs, failed, last, o.seed,
                o.separateSaves ? ", separate saves" : "");
    return failed == 0 ? 0 : 1;
}
