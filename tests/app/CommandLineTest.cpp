// The binary's command line: bad input gets a clear message and exit code 2.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include "support/ScratchDir.h"

namespace {

// Runs the real binary through a shell and checks its exit code and printed text. One helper
// builds the command and collects both output streams; the tests feed it tables of bad arguments,
// then the help and version options. Bad input must end with code 2 and a message containing a
// given fragment, and bad match choices must do so before any window is reported.
struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

Outcome RunBinary(const std::string& args, const std::string& environment = "") {
    // The environment text goes in front of the binary, where the shell reads it as variable
    // assignments for this run. Nothing is quoted, so one string can carry several arguments,
    // split at spaces.
    std::string command = environment + " " + std::string(DORVALO_BINARY) + " " + args + " 2>&1";
    // The -1 stays if the pipe cannot be opened, and a run ended by a signal gives it too, so
    // neither can pass for an expected code of 0 or 2.
    Outcome outcome{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) outcome.output += buffer.data();
    // The result is a wait status, not the exit code itself; the code can be taken from it only
    // when the process exited normally.
    int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
    ScratchDir scratch;
    const std::string& dataDir = scratch.Path();
    struct Case {
        const char* args;
        const char* fragment;
    };
    // Some values have the right form but an impossible content: 30 February fits the date
    // pattern, and 99999999999 is a whole number beyond the 32-bit range. Others lack a value, or
    // carry one where none is taken.
    for (Case c : {Case{"--bogus", "unknown option '--bogus'"},
                   Case{"--frames", "needs a whole number"},
                   Case{"--frames ten", "got 'ten'"},
                   Case{"--frames -5", "between 0 and"},
                   Case{"--fixed-dt 5", "between 0.001 and 0.1"},
                   Case{"--window 1280", "needs a size WxH from 320x240 to 7680x4320, got '1280'"},
                   Case{"--window 100x100", "got '100x100'"},
                   Case{"--language de", "'en' or 'fa'"},
                   Case{"--headless=yes", "takes no value"},
                   Case{"--anti-aliasing 8x", "off, fxaa, msaa2 or msaa4, got '8x'"},
                   Case{"--clock 2026-02-30T10:00", "YYYY-MM-DDTHH:MM"},
                   Case{"--trace-footballers", "needs --trace FILE"},
                   Case{"--headless --frames 1 --trace /nonexistent/t.jsonl", "cannot write the trace file"},
                   Case{"--content-dir /nonexistent", "cannot find the content folder '/nonexistent'"},
                   Case{"--seed 99999999999", "option '--seed' must be between -2147483647 and 2147483647, got 99999999999"},
                   Case{"--headless --frames 1 --script /tmp", "the script '/tmp' is a directory, not a script file"}}) {
        // The case's arguments come last, so a lone "--frames" really has nothing after it to be
        // taken as its value.
        Outcome o = RunBinary(std::string("--data-dir ") + dataDir + " " + c.args);
        EXPECT_EQ(o.exitCode, 2) << c.args;
        EXPECT_NE(o.output.find(c.fragment), std::string::npos) << c.args << " printed: " << o.output;
    }
}

TEST(CommandLine, MatchChoicesAndScenesAreCheckedBeforeAWindowOpens) {
    ScratchDir scratch;
    struct Case {
        const char* args;
        const char* fragment;
    };
    for (Case c : {Case{"--match --stadium 9", "stadium"},
                   Case{"--team1 99", "team 1"},
                   Case{"--team2 -1", "team 2"},
                   Case{"--minutes 0", "minutes"},
                   Case{"--scene Nowhere", "no scene named 'Nowhere'"}}) {
        // There is no --headless here, so a window could open if a bad choice got through; the
        // offscreen driver lets that happen without a display, and --frames 1 keeps such a run
        // short.
        Outcome o = RunBinary("--data-dir " + scratch.Path() + " --frames 1 " + c.args, "SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(o.exitCode, 2) << c.args;
        EXPECT_NE(o.output.find(c.fragment), std::string::npos) << c.args << " printed: " << o.output;
        // Here npos is the wanted result: the text must be absent, which shows that the check came
        // before the window.
        EXPECT_EQ(o.output.find("Window "), std::string::npos) << c.args << ": a window opened first";
    }
}

TEST(CommandLine, HelpAndVersion) {
    Outcome help = RunBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--simulate"), std::string::npos);
    Outcome version = RunBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix; the version number after it is left open.
    EXPECT_EQ(version.output.rfind("dorvalo ", 0), 0u);
}

}  // namespace
