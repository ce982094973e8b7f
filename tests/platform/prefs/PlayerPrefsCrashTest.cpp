// A process killed in the middle of Save leaves one complete generation of values, old or new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/ScratchDir.h"

using engine::PlayerPrefs;

namespace {
// Every key holds the same number within a generation, so a half-written save shows up as more
// than one distinct value.
constexpr int kKeys = 500;

std::string Key(int i) { return "k" + std::to_string(i); }

void WriteGeneration(int generation) {
    for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(Key(i), generation);
}

// Child: saves generation after generation until killed; tells the parent after the first.
[[noreturn]] void SaveForever(const std::string& dir, int firstGeneration, int readyPipe) {
    engine::Debug::SetQuiet(true);
    PlayerPrefs::Open(dir);
    for (int generation = firstGeneration;; ++generation) {
        WriteGeneration(generation);
        // _exit skips the exit handlers and static destructors inherited from the parent. The
        // parent sees a normal exit and fails its WIFSIGNALED check.
        if (!PlayerPrefs::Save()) _exit(3);
        if (generation == firstGeneration) {
            const char ready = 1;
            if (write(readyPipe, &ready, 1) != 1) _exit(4);
        }
    }
}

// Returns the one generation all keys share, or -1 after reporting the mix.
int StoredGeneration(const std::string& dir) {
    PlayerPrefs::Open(dir);
    std::set<int> generations;
    // A missing key reads as -1 and so counts as a generation of its own. If all are missing, -1
    // is returned without a report, and the caller's ASSERT_GT fails.
    for (int i = 0; i < kKeys; ++i) generations.insert(PlayerPrefs::GetInt(Key(i), -1));
    PlayerPrefs::Close();
    if (generations.size() == 1) return *generations.begin();
    ADD_FAILURE() << "keys hold " << generations.size() << " different generations, first "
                  << *generations.begin() << " last " << *generations.rbegin();
    return -1;
}

TEST(PlayerPrefsCrash, KillDuringSaveKeepsOneWholeGeneration) {
    ScratchDir dir;
    PlayerPrefs::Open(dir.Path());
    WriteGeneration(0);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();  // no connection may cross fork()

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int generation = 0;
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // SaveForever never returns, so the child cannot run on into the parent's part of the
        // loop.
        if (child == 0) SaveForever(dir.Path(), generation + 1, ready[1]);
        // With the parent's write end closed, read returns 0 if the child dies early; otherwise it
        // would block forever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "child failed before its first save";
        close(ready[0]);
        // The random delay of up to 4 ms lets the kill land at different points of the later
        // saves.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the store is reopened.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited by itself, status " << status;

        const int stored = StoredGeneration(dir.Path());
        // The ready byte followed a completed save of generation + 1, so after 4 the store must
        // hold 5 or more.
        ASSERT_GT(stored, generation) << "the child's first completed save was lost";
        generation = stored;
    }
}
}  // namespace
