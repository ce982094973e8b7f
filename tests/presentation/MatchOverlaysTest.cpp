// The restart prompt's and the pop-ups' words, and the pointer's place on screen.
#include <gtest/gtest.h>

#include "presentation/BallHalo.h"
#include "presentation/ControlMarker.h"
#include "presentation/MatchPopUps.h"
#include "presentation/RestartPrompt.h"

namespace Varnel::Dorvalo {
namespace {

using Gameplay::GameStates;
using engine::IconShape;

// Each row pairs a match state with what the prompt must read. An empty pad label must drop the "
// / " separator as well as the button, and a state with no restart to take must give an empty
// string in either language. Kick-off, corner and goal kick share the word for passing, while a
// throw-in has its own.
TEST(RestartPromptText, NamesTheKeyAndThePadButtonInBothLanguages) {
    struct Case {
        GameStates state;
        const char* pad;
        bool farsi;
        std::string expected;
    };
    const Case cases[] = {
        {GameStates::ReadyToStart, "", false, "Press Z to pass"},
        {GameStates::CornerKick, "A", false, "Press Z / A to pass"},
        {GameStates::OutThrow, "", false, "Press Z to throw in"},
        {GameStates::GoalKick, "", true, "برای پاس Z را بزنید"},
        {GameStates::OutThrow, "A", true, "برای پرتاب Z / A را بزنید"},
        {GameStates::Play, "", false, ""},
        {GameStates::Goal, "", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RestartPrompt::Text(c.state, "Z", c.pad, c.farsi), c.expected);
}

TEST(MatchPopUpsText, GoalNamesTheScorerAndMinuteHalfTimeTheScore) {
    using Lines = MatchPopUps::Lines;
    // Both fields start as "stale" so that a state without a pop-up has to clear them: Play must
    // come back as "|", with nothing left on either side of the bar.
    const auto lines = [](GameStates s, const char* scorer, bool farsi) {
        Lines l{"stale", "stale"};
        MatchPopUps::For(l, s, scorer, 23, "1 - 0", farsi);
        return l.title + "|" + l.detail;
    };
    EXPECT_EQ(lines(GameStates::Goal, "Ali Daei", false), "GOAL!|Ali Daei  23'");
    EXPECT_EQ(lines(GameStates::Goal, "", false), "GOAL!|23'") << "a goal nobody is credited with";
    // U+2066 and U+2069 isolate a left-to-right run, which keeps the apostrophe after 23 inside a
    // right-to-left line.
    EXPECT_EQ(lines(GameStates::Goal, "علی دایی", true), "گل!|علی دایی  \u206623'\u2069");
    EXPECT_EQ(lines(GameStates::MatchHalf, "", true), "پایان نیمه اول|1 - 0");
    EXPECT_EQ(lines(GameStates::Play, "", false), "|");
}

TEST(ControlMarkerPlace, StaysClearOfTheHudAndPointsFromTheEdgeWhenHeIsNotInTheFreeArea) {
    constexpr float W = 1280, H = 720;
    struct Case {
        const char* what;
        // The third component is the depth in front of the camera, so these points differ just in
        // where they fall on screen.
        engine::Vector3 screen;  // y up
        bool atEdge;
        IconShape shape;
    };
    const Case cases[] = {
        {"mid screen", {640, 360, 20}, false, IconShape::PointerDown},
        {"under the card", {1000, 690, 20}, true, IconShape::PointerUp},
        {"beyond the right edge", {1500, 300, 20}, true, IconShape::PointerRight},
        {"beyond the left edge", {-300, 300, 20}, true, IconShape::PointerLeft},
        {"below the screen", {640, -200, 20}, true, IconShape::PointerDown},
    };
    for (GameStates hidden : {GameStates::ShowField, GameStates::Goal, GameStates::Out, GameStates::MatchHalf,
                              GameStates::End})
        EXPECT_FALSE(ControlMarker::ShowsIn(hidden)) << int(hidden);
    EXPECT_TRUE(ControlMarker::ShowsIn(GameStates::Play));
    for (const Case& c : cases) {
        const ControlMarker::Placement p = ControlMarker::Place(c.screen, W, H);
        EXPECT_EQ(p.atEdge, c.atEdge) << c.what;
        EXPECT_EQ(p.shape, c.shape) << c.what;
        // The input has y up but the placement has y down, so staying under the band means a
        // larger y. The band height is given for a screen 900 high; at 720 it shrinks to 0.8 of
        // that.
        EXPECT_GE(p.centre.y, ControlMarker::HudBandHeight * H / 900) << c.what << ": below the HUD band";
        EXPECT_TRUE(p.centre.x > 0 && p.centre.x < W && p.centre.y < H) << c.what << ": on screen";
    }
}

TEST(BallHaloRing, RingsTheBallOnlyWhereItWouldReadAsAFewPixels) {
    constexpr float H = 720, Fov = 40, Radius = 0.22f;
    const float minimum = BallHalo::MinRadiusPerHeight * H;
    EXPECT_EQ(BallHalo::RingRadius({640, 360, 8}, Radius, Fov, H), 0) << "close: the ball is big enough";
    // By plain perspective, with 40 degrees as the vertical angle, a 0.22 ball is about 27 pixels
    // in radius at depth 8 but under 5 at depth 45, where the ring takes over at its minimum size.
    EXPECT_EQ(BallHalo::RingRadius({640, 360, 45}, Radius, Fov, H), minimum) << "across the pitch";
    // A negative depth has to be caught, since dividing by it would give a negative radius.
    EXPECT_EQ(BallHalo::RingRadius({640, 360, -5}, Radius, Fov, H), 0) << "behind the camera";
}

}  // namespace
}  // namespace Varnel::Dorvalo
