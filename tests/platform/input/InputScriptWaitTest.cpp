// Script steps that check where the game is: waits for a panel, expected label texts, sliders.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/input/InputScript.h"

using namespace engine;

namespace {

// Stands in for the game while a script runs: the script's questions about panels and labels are
// answered from shownPanel and scoreText, and its clicks are collected in clicks. A test loads a
// script, calls Apply with rising times and changes the fields in between to play the game's part.
// The queries and click handler are shared by the whole program, so SetUp keeps the previous ones
// and TearDown puts them back.
class ScriptQueries : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetQuit();
        // In order: whether a named panel shows, the names of those showing (listed when a wait
        // times out), and the text of a label.
        gameQueries = InputScript::SetQueries({[this](const std::string& name) { return name == shownPanel; },
                                 [this] { return std::vector<std::string>{shownPanel}; },
                                 [this](const std::string& name) -> std::optional<std::string> {
                                     // No value means no such label, which fails with another
                                     // message than a label whose text differs.
                                     if (name != "Score") return std::nullopt;
                                     return scoreText;
                                 }});
        gameClick = InputScript::SetClickHandler([this](const std::string& name) {
            clicks.push_back(name);
            return true;
        });
    }
    // Runs even when a check in the test fails, so callbacks holding this fixture's address never
    // outlive it.
    void TearDown() override {
        InputScript::SetQueries(std::move(gameQueries));
        InputScript::SetClickHandler(std::move(gameClick));
        Application::ResetQuit();
    }
    // Must return void, because ASSERT_TRUE leaves the function with a plain return.
    void Load(const char* text) {
        std::string error;
        ASSERT_TRUE(script.Parse(text, error)) << error;
    }

    InputScript script;
    std::string shownPanel = "MainMenuUI";
    std::string scoreText = "1 - 0";
    std::vector<std::string> clicks;
    InputScript::Queries gameQueries;
    InputScript::ClickHandler gameClick;
};

// Uses no fixture: these scripts fail in Parse, so no query is ever asked.
TEST(InputScriptChecks, MalformedCheckStepsAreNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {Case{"1 wait-panel", "line 1: wait-panel needs a panel name"},
                   Case{"1 wait-panel Menu soon", "line 1: bad timeout 'soon'"},
                   Case{"1 wait-panel Menu 0", "line 1: bad timeout '0'"},
                   Case{"1 wait-panel Menu 5 more", "line 1: unexpected 'more'"},
                   Case{"1 expect-text", "line 1: expect-text needs a label name and a text"},
                   Case{"1 slide Angle", "line 1: slide needs a slider name and a value"},
                   Case{"1 slide Angle half", "line 1: bad value 'half'"}}) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// Steps after a wait count from the moment the panel showed.
TEST_F(ScriptQueries, AWaitHoldsLaterStepsAndShiftsTheirTimes) {
    // The click is written 0.5 s after the wait, and that gap is what is kept.
    Load("1 wait-panel SquadMenuUI\n1.5 click BtnNext\n");
    script.Apply(1.0);
    // Past the click's written time of 1.5, but the panel is not up, so the click is held. With no
    // timeout given, the wait must also outlast these 3 s.
    script.Apply(4.0);
    EXPECT_TRUE(clicks.empty());
    shownPanel = "SquadMenuUI";
    script.Apply(5.0);  // shows at 5: the click is due at 5.5
    script.Apply(5.4);
    EXPECT_TRUE(clicks.empty());
    script.Apply(5.5);
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnNext"});
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ScriptQueries, AWaitThatTimesOutEndsTheRunNamingWhatShows) {
    Load("0 wait-panel SquadMenuUI 2\n3 click BtnNext\n");
    // Has to exist before the Apply that logs the failure.
    Debug::Capture log;
    script.Apply(0);
    script.Apply(1.9);
    EXPECT_FALSE(Application::quitRequested());
    // The limit itself counts as too late: 1.9 still waits, 2.0 fails.
    script.Apply(2.0);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 1);
    EXPECT_TRUE(log.Contains("script line 1: panel 'SquadMenuUI' not shown after 2 s; showing: MainMenuUI"));
    script.Apply(10);
    EXPECT_TRUE(clicks.empty());  // nothing runs after a failure
}

TEST_F(ScriptQueries, ExpectTextComparesTheWholeRestOfTheLine) {
    struct Case {
        const char* line;
        bool passes;
        const char* message;
    };
    for (Case c : {Case{"0 expect-text Score 1 - 0", true, ""},
                   Case{"0 expect-text Score 1-0", false, "label 'Score' reads '1 - 0', expected '1-0'"},
                   Case{"0 expect-text Clock 00 : 00", false, "no label 'Clock' is showing"}}) {
        // A failed case leaves the quit request set, which would spoil the next case's check.
        Application::ResetQuit();
        // The cases share one script object, so Parse must start it afresh, even after a failed
        // run: the third case follows a failure and still has to report its own.
        Load(c.line);
        Debug::Capture log;
        script.Apply(0);
        EXPECT_EQ(Application::quitRequested(), !c.passes) << c.line;
        if (!c.passes) EXPECT_TRUE(log.Contains(c.message)) << c.line;
    }
}

}  // namespace
