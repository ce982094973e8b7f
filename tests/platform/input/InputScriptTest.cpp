// Input scripts: parsing errors name the line; playback presses keys and clicks at their times.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

using namespace engine;

// Parses short scripts and checks the error each bad one gives, then plays a good one against the
// real key and quit state. Playback is driven by calling Apply with rising times; key state is
// read after an Input::Snapshot. Keys, the quit request and the click handler are shared by the
// whole program, so the playback test resets them first and puts them back at the end.
TEST(InputScript, MalformedLinesAreNamed) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {Case{"1.0 tap Nope", "line 1: unknown key 'Nope'"},
                   Case{"# comment\nsoon tap Z", "line 2: bad time 'soon'"},
                   Case{"2 tap Z\n1 tap X", "line 2: times must not go backwards"},
                   Case{"1 jump", "line 1: unknown action 'jump'"},
                   Case{"1 click", "line 1: click needs a button name"},
                   // Times that would never come due, or (NaN) block every later step.
                   Case{"1 tap Z\nnan quit", "line 2: bad time 'nan' (seconds from 0 to 86400)"},
                   Case{"inf quit", "line 1: bad time 'inf'"},
                   Case{"1e308 quit", "line 1: bad time '1e308'"},
                   Case{"1e400 quit", "line 1: bad time '1e400'"},
                   Case{"-0.5 quit", "line 1: bad time '-0.5'"}}) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        // A starts-with test: the message may go on after the expected part, as with the allowed
        // range that only the 'nan' case spells out.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(InputScript, PlaysKeysClicksAndQuitAtTheirTimes) {
    Input::Reset();
    Application::ResetQuit();
    std::string clicked;
    // Setting a handler hands back the previous one, kept here to be restored. The new one refers
    // to the local string, so it must not stay installed after the test.
    InputScript::ClickHandler gameClick = InputScript::SetClickHandler([&](const std::string& name) {
        clicked = name;
        return true;
    });
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.5 down UpArrow\n0.5 tap Z\n1 click BtnPlay\n2 up UpArrow\n3 quit\n", error)) << error;

    script.Apply(0.4);
    Input::Snapshot();
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    // Both steps timed 0.5 run in this one call.
    script.Apply(0.5);
    Input::Snapshot();
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));
    // A second snapshot with no Apply between stands for the next frame.
    Input::Snapshot();
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));  // a tap lasts one frame
    // Time jumps from 0.5 to 2.0, so the click due at 1 and the key release due at 2 both run
    // here, while the quit at 3 must wait.
    script.Apply(2.0);
    Input::Snapshot();
    EXPECT_EQ(clicked, "BtnPlay");
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FALSE(Application::quitRequested());
    script.Apply(3.0);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(script.finished());
    Application::ResetQuit();
    InputScript::SetClickHandler(std::move(gameClick));
    Input::Reset();
}
