// Whole simulated matches by seed: the report, determinism, restarts and sanity over seeds, and
// the messages for options out of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "data/Content.h"
#include "data/ContentLoader.h"
#include "gameplay/MatchSimulation.h"
#include "gameplay/MatchStats.h"
#include "platform/core/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/text/GlyphQuad.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/InstantReplay.h"
#include "presentation/MatchStatsPanel.h"
#include "scenes/MatchStatsPanelBuilder.h"
#include "gameplay/MatchTrace.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/World.h"
#include "scenes/GameScenes.h"
#include "support/ScratchDir.h"

namespace {

using namespace Varnel::Dorvalo::Gameplay;
namespace SO = Varnel::Dorvalo::ScriptableObjects;

// Plays whole matches through MatchSimulation::RunSimulatedMatch and checks the JSON report, the
// event trace and the statistics panel against each other. Options turns a seed into a full set of
// valid options, and the tests then alter single fields. Content is loaded once for the suite,
// while the world is reset after each test. Several tests rely on what happens under a particular
// seed, such as a goal or a side trailing, so a change in gameplay can call for other seeds.
class SimulatedMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The flag is set only at the end, after the assertion, so a failed load is not remembered
        // as done.
        static bool loaded = false;
        if (loaded) return;
        const std::string dir = engine::ContentDirectory::Find();
        Varnel::Dorvalo::ContentLoader::Result content = Varnel::Dorvalo::ContentLoader::Load(dir);
        ASSERT_TRUE(content.Ok()) << content.errors.front();
        SO::Content::SetMain(std::move(content.content));
        Varnel::Dorvalo::RegisterGameScenes(dir);
        loaded = true;
    }
    void TearDown() override { engine::World::Reset(); }

    static SimulationOptions Options(int seed) {
        SimulationOptions o;
        // Team 1 falls in 0 to 15 and team 2 in 16 to 47, so a side never meets itself unless a
        // test asks for it. Seed 22 gives teams 6 and 38 in stadium 2. The seed must not be
        // negative, or the remainders leave the valid range.
        o.Team1 = seed % 16;
        o.Team2 = 16 + seed % 32;
        o.Stadium = 1 + seed % 7;
        o.Minutes = 1;
        o.Seed = seed;
        return o;
    }
};

// The second run is unwatched, as --simulate runs: no GUI pass, no painted pictures.
TEST_F(SimulatedMatch, TheSameSeedGivesTheSameReportWatchedOrNot) {
    SimulationResult first = MatchSimulation::RunSimulatedMatch(Options(5));
    engine::Application::isUnwatched = true;
    SimulationResult second = MatchSimulation::RunSimulatedMatch(Options(5));
    // The flag is global, so it is put back before the first assertion, which could otherwise
    // leave the test early and keep it set for later ones.
    engine::Application::isUnwatched = false;
    ASSERT_TRUE(first.Ok()) << first.Error;
    // Wall time depends on the machine and is the one entry allowed to differ; everything else is
    // compared as text.
    first.Report.erase("wall_seconds");
    second.Report.erase("wall_seconds");
    EXPECT_EQ(first.Report.dump(), second.Report.dump());
    EXPECT_EQ(first.Report["score"].size(), 2u);
    // 3600 frames are one minute at 60 frames a second, and the stoppages come on top.
    EXPECT_GT(first.Report["frames"].get<int>(), 60 * 60) << "a minute of play and its restarts";
}

// What the statistics panel shows after the whistle is what the report of the same seed says,
// and each side's own counts add up to the match's.
TEST_F(SimulatedMatch, TheStatisticsPanelAgreesWithTheReport) {
    using Varnel::Dorvalo::UI::MatchStatsPanel;
    SimulationOptions o = Options(4);
    o.Minutes = 3;
    const SimulationResult result = MatchSimulation::RunSimulatedMatch(o);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const nlohmann::json& r = result.Report;
    auto* canvas = engine::UiBuilder::CreateCanvas("StatsCanvas");
    // Built after the run, because it shows the figures that match left behind. Another match
    // played in between would break the comparison.
    MatchStatsPanel* panel = Varnel::Dorvalo::MatchStatsPanelBuilder::Build(canvas->transform(), {0.5f, 0.5f}, {0, 0});

    const int score1 = r["score"][0], score2 = r["score"][1];
    EXPECT_EQ(panel->Score->text, std::to_string(score1) + " - " + std::to_string(score2));
    ASSERT_EQ(r["goals"].size(), size_t(score1 + score2));
    for (int side = 0; side < 2; ++side) {
        const nlohmann::json& team = r["teams"][side];
        const std::string lines = panel->Scorers[size_t(side)]->text;
        const int goals = side == 0 ? score1 : score2;
        // Counts apostrophes: a line such as "25' 30'" stands for two goals. A scorer with an
        // apostrophe in his name would upset the count.
        EXPECT_EQ(int(std::count(lines.begin(), lines.end(), '\'')), goals);  // a minute for each goal
        // The first index of Values is the row (0 possession, 1 shots, 2 passes) and the second
        // the side. Five shots with two on target read "5 (2)".
        EXPECT_EQ(panel->Values[1][size_t(side)]->text, std::to_string(team["shots"].get<int>()) + " (" +
                                                            std::to_string(team["shots_on_target"].get<int>()) + ")");
        EXPECT_EQ(panel->Values[2][size_t(side)]->text, std::to_string(team["passes"].get<int>()));
        EXPECT_LE(team["shots_on_target"].get<int>(), team["shots"].get<int>());
    }
    for (const char* event : {"goals", "shots", "passes", "tackles_won", "corners", "saves"})
        EXPECT_EQ(r["teams"][0][event].get<int>() + r["teams"][1][event].get<int>(), r["events"][event].get<int>())
            << event;
    const double p1 = r["possession"][0], p2 = r["possession"][1];
    // The two shares need not add up to 1, so the panel shows team 1's part of their sum: 0.3
    // against 0.2 reads 60%.
    EXPECT_EQ(panel->Values[0][0]->text, std::to_string(int(std::lround(100 * p1 / (p1 + p2)))) + "%");
    for (const nlohmann::json& goal : r["goals"]) {
        EXPECT_GE(goal["minute"].get<int>(), 1);
        // Goal minutes stay on the scale of a 90-minute match, although this one lasts three.
        EXPECT_LE(goal["minute"].get<int>(), 90);
        EXPECT_FALSE(goal["scorer"].get<std::string>().empty());
    }
}

// However many scorers a side has, their lines stay inside the box under the team's name and
// above the figures, and the name stays on its line above them (seven goals by four players once ran into the possession row).
TEST_F(SimulatedMatch, TeamNamesAndScorersOfEveryLengthStayInsideTheirBoxes) {
    using Varnel::Dorvalo::UI::MatchStatsPanel;
    auto* canvas = engine::UiBuilder::CreateCanvas("StatsCanvas");
    MatchStatsPanel* panel = Varnel::Dorvalo::MatchStatsPanelBuilder::Build(canvas->transform(), {0.5f, 0.5f}, {0, 0});
    std::vector<engine::GlyphQuad> glyphs;
    engine::Affine2D toScreen;
    // The glyphs of a label lie inside its rectangle.
    const auto inside = [&](const engine::Text* text) {
        // The text has just changed, so the layout is run again before the rectangle is read.
        engine::CanvasSystem::Layout();
        const auto* rect = text->gameObject()->GetComponent<engine::RectTransform>();
        glyphs.clear();
        text->PlaceGlyphs(*rect, glyphs, toScreen);
        float right = 0, bottom = 0;
        for (const engine::GlyphQuad& g : glyphs) right = std::max(right, g.x1), bottom = std::max(bottom, g.y1);
        // The rectangle is scaled by the canvas scale to compare it with the glyphs, with a pixel
        // or two of slack. A label without glyphs fails, since its extents of 0 would otherwise
        // fit any box.
        return !glyphs.empty() && right <= rect->rect().width * rect->canvasScale() + 1 &&
               bottom <= rect->rect().height * rect->canvasScale() + 2;
    };
    const auto bottom = [](const engine::Transform* t) {  // screen y of the lower edge
        const auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
        // Screen y grows downwards while the rectangle's own y grows upwards, so yMin is the lower
        // edge and a smaller result lies higher on the screen.
        return rect->localToScreen().Apply({rect->rect().xMin(), rect->rect().yMin()}).y;
    };
    engine::CanvasSystem::Layout();
    for (const char* label : {"ChartStart", "ChartEnd"})  // the chart's minutes sit on the card
        EXPECT_LE(bottom(panel->transform()->Find(label)), bottom(panel->transform()) + 1) << label;
    for (engine::Text* name : panel->TeamNames) {
        name->SetText("Eintracht Kaltenborn");
        EXPECT_TRUE(inside(name)) << name->gameObject()->name;
    }
    engine::Text* scorers = panel->Scorers[0];
    const std::string hatTrick = "Shahab Vafaei  25' 30' 33' 84' 88'";
    // The count includes the first line with its five goals, so 7 means that line and six more.
    for (int count : {1, 3, 4, 7}) {
        std::string lines = hatTrick;
        for (int k = 1; k < count; ++k) lines += "\nSoroush Vafaei  4" + std::to_string(k) + "'";
        scorers->SetText(lines);
        // The font size is worked out from the text itself, so it has to be set again for each
        // list before the fit is measured.
        scorers->fontSize = MatchStatsPanel::ScorerFontSize(lines);
        EXPECT_TRUE(inside(scorers)) << count << " lines";
    }
}

// Each goal's replay holds the world still while it plays: the match, its report and its
// figures come out the same. Only real time (unscaled seconds) passes during the replays.
TEST_F(SimulatedMatch, TheInstantReplayLeavesTheMatchUnchanged) {
    SimulationOptions o = Options(2);
    o.Minutes = 2;
    SimulationResult plain = MatchSimulation::RunSimulatedMatch(o);
    // The counter runs on across matches, so the replays of this run are the difference from the
    // value taken here.
    const int playedBefore = Varnel::Dorvalo::UI::InstantReplay::ReplaysPlayed();
    o.Replay = true;
    SimulationResult replayed = MatchSimulation::RunSimulatedMatch(o);
    ASSERT_TRUE(plain.Ok() && replayed.Ok());
    const int goals = plain.Report["events"]["goals"];
    // Without a goal no replay would run, and the comparison below would pass without testing
    // anything.
    ASSERT_GT(goals, 0) << "the seed must hold a goal";
    EXPECT_EQ(Varnel::Dorvalo::UI::InstantReplay::ReplaysPlayed() - playedBefore, goals);
    // Each replay must add more than five real seconds on average: with two goals the second run
    // has to last over ten seconds longer.
    EXPECT_GT(replayed.Report["unscaled_seconds"].get<double>(), plain.Report["unscaled_seconds"].get<double>() + goals * 5);
    for (nlohmann::json* report : {&plain.Report, &replayed.Report}) {
        report->erase("wall_seconds");
        // Real time is expected to differ here, as checked above, so it leaves both reports before
        // they are compared.
        report->erase("unscaled_seconds");
    }
    EXPECT_EQ(plain.Report.dump(), replayed.Report.dump());
}

TEST_F(SimulatedMatch, EveryRestartHappensBothTeamsScoreAndNothingGoesAstray) {
    // Goal kicks are the rarest restart (one per four or five minutes); these seeds hold some.
    int kickoffs = 0, throwIns = 0, goalKicks = 0, corners = 0, team1Goals = 0, team2Goals = 0;
    // The restarts and goals are summed over both seeds and checked after the loop, so a single
    // match may lack some of them. The sanity checks inside the loop apply to each match.
    for (int seed : {6, 22}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SimulationResult r = MatchSimulation::RunSimulatedMatch(Options(seed));
        ASSERT_TRUE(r.Ok()) << r.Error;
        const nlohmann::json& report = r.Report;
        EXPECT_TRUE(report["finished"].get<bool>());
        EXPECT_EQ(report["events"]["half_times"], 1);
        EXPECT_EQ(report["checks"]["non_finite_positions"], 0);
        EXPECT_LT(report["checks"]["max_outside_pitch_metres"].get<double>(), 30) << "no one far outside the stadium";
        EXPECT_LT(report["checks"]["longest_unchanged_ball_seconds"].get<double>(), 60) << "the ball is never stuck";
        const double possession = report["possession"][0].get<double>() + report["possession"][1].get<double>();
        EXPECT_GT(possession, 0.3);
        // The shares may add up to less than 1, because the ball is not owned by a side all the
        // time.
        EXPECT_LE(possession, 1.0);
        kickoffs += report["events"]["kickoffs"].get<int>();
        throwIns += report["events"]["throw_ins"].get<int>();
        goalKicks += report["events"]["goal_kicks"].get<int>();
        corners += report["events"]["corners"].get<int>();
        team1Goals += report["score"][0].get<int>();
        team2Goals += report["score"][1].get<int>();
        EXPECT_EQ(report["events"]["goals"].get<int>(), report["score"][0].get<int>() + report["score"][1].get<int>());
    }
    EXPECT_GT(kickoffs, 0);
    EXPECT_GT(throwIns, 0);
    EXPECT_GT(goalKicks, 0);
    EXPECT_GT(corners, 0);
    EXPECT_GT(team1Goals, 0);
    EXPECT_GT(team2Goals, 0);
}

TEST_F(SimulatedMatch, ACupMatchThatTeamOneTrailsEndsWithTheExtraTimeOfferDeclined) {
    SimulationResult r = MatchSimulation::RunSimulatedMatch(Options(6));  // the cup stadium, team 1 behind
    ASSERT_TRUE(r.Ok()) << r.Error;
    // Seed 6 gives stadium 1 + 6 % 7 = 7.
    EXPECT_EQ(r.Report["options"]["stadium"], 7);
    EXPECT_EQ(r.Report["extra_time_offers"], 1);
    EXPECT_TRUE(r.Report["finished"].get<bool>()) << "a paused match must not keep the run waiting";
    // Confirms the premise: if team 1 stops trailing under this seed, the test needs another one.
    EXPECT_LT(r.Report["score"][0].get<int>(), r.Report["score"][1].get<int>());
}

TEST_F(SimulatedMatch, TheTraceHasALinePerEventThatAgreesWithTheReport) {
    ScratchDir scratch;
    std::string error;
    ASSERT_TRUE(MatchTrace::Open(scratch.File("trace.jsonl"), true, error)) << error;
    SimulationResult r = MatchSimulation::RunSimulatedMatch(Options(10));
    // Closed before the file is read, and before the assertion, so that a failed run does not
    // leave the trace open for the next test.
    MatchTrace::Close();
    ASSERT_TRUE(r.Ok()) << r.Error;

    std::map<std::string, int> counts, restarts;
    std::ifstream file(scratch.File("trace.jsonl"));
    std::string text;
    double lastTime = 0;
    // A string equal to no owner, not even null, so the first owner line passes whatever it holds.
    nlohmann::json lastOwner = "unset";
    while (std::getline(file, text)) {
        const nlohmann::json line = nlohmann::json::parse(text);
        const std::string event = line.at("event");
        ++counts[event];
        EXPECT_GE(line.at("time").get<double>(), lastTime) << text;
        lastTime = line.at("time").get<double>();
        // One minute of play is 60 seconds; the extra 0.1 leaves room for the last frame to run
        // over.
        EXPECT_LE(line.at("match_time").get<double>(), 60.1) << text;
        // The kinds of restart share one event name, so they are counted apart by their own field.
        if (event == "restart") ++restarts[line.at("restart")];
        if (event == "owner") {
            EXPECT_NE(line.at("owner"), lastOwner) << "a change of owner, not a repeat: " << text;
            lastOwner = line.at("owner");
        }
    }
    const nlohmann::json& events = r.Report["events"];
    EXPECT_EQ(counts["goal"], events["goals"]);
    EXPECT_EQ(counts["shot"], events["shots"]);
    EXPECT_EQ(counts["pass"], events["passes"]);
    EXPECT_EQ(counts["cross"], events["crosses"]);
    EXPECT_EQ(counts["tackle"], events["tackles_won"]);
    EXPECT_EQ(restarts["kickoff"], events["kickoffs"]);
    EXPECT_EQ(restarts["throw_in"], events["throw_ins"]);
    EXPECT_EQ(restarts["corner"], events["corners"]);
    EXPECT_GT(counts["goal"], 0) << "this seed scores";
    EXPECT_GT(counts["state"], 4) << "intro, kick-off, play, half-time, end at least";
    EXPECT_GT(counts["footballer_state"], 0);
    EXPECT_GT(counts["footballer_job"], 0);
}

// A team against itself, built as usual and with team 2's objects made first. Whichever side's
// footballers were made first, a won tackle should leave the ball with the tackler's side as
// often, and neither side should win most of the tackles.
TEST_F(SimulatedMatch, ATeamAgainstItselfPlaysTheSameWhicheverSideIsBuiltFirst) {
    struct Side {
        int tackles = 0, kept = 0;
    };
    // Indexed by building order and not by team number, so a bias towards the objects made first
    // adds up in one entry instead of cancelling out between the two runs of a seed.
    Side built[2];  // [0] the side built first, [1] the other
    for (int seed : {1, 2, 3, 4}) {
        for (bool team2First : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (team2First ? ", team 2 built first" : ""));
            ScratchDir scratch;
            std::string error;
            ASSERT_TRUE(MatchTrace::Open(scratch.File("trace.jsonl"), false, error)) << error;
            SimulationOptions o = Options(seed);
            // The same team on both sides removes any difference in strength, which leaves the
            // building order as what the two runs of a seed vary.
            o.Team2 = o.Team1;
            o.Team2First = team2First;
            SimulationResult r = MatchSimulation::RunSimulatedMatch(o);
            MatchTrace::Close();
            ASSERT_TRUE(r.Ok()) << r.Error;
            const int firstBuilt = team2First ? 2 : 1;
            std::ifstream file(scratch.File("trace.jsonl"));
            std::string text;
            int tackler = 0;  // team of the last tackle not yet followed by a new owner
            while (std::getline(file, text)) {
                const nlohmann::json line = nlohmann::json::parse(text);
                if (line["event"] == "tackle") {
                    // A tackle opens a wait for the next owner. If team 2 wins it and the next
                    // owner is of team 2, it counts as kept; an owner of team 1 ends the wait
                    // without counting.
                    tackler = line["by"]["team"];
                    ++built[tackler == firstBuilt ? 0 : 1].tackles;
                } else if (line["event"] == "owner" && !line["owner"].is_null() && tackler) {
                    if (line["owner"]["team"] == tackler) ++built[tackler == firstBuilt ? 0 : 1].kept;
                    tackler = 0;
                } else if (line["event"] == "state" && line["state"] != "Play") {
                    // Leaving play ends the wait, so whoever takes the following restart is not
                    // credited with keeping the ball.
                    tackler = 0;
                }
            }
        }
    }
    const double total = built[0].tackles + built[1].tackles;
    // Stops here when there are too few tackles, as the shares below would then be mostly chance.
    ASSERT_GT(total, 60) << "enough tackles to compare";
    // Allows the side built first between 40 and 60 percent of the tackles.
    EXPECT_NEAR(built[0].tackles / total, 0.5, 0.1) << "share of the tackles won by the side built first";
    const double keptFirst = double(built[0].kept) / built[0].tackles;
    const double keptSecond = double(built[1].kept) / built[1].tackles;
    // Compares the two rates with each other and not with a fixed figure: 0.7 against 0.55 passes,
    // 0.8 against 0.5 does not.
    EXPECT_NEAR(keptFirst, keptSecond, 0.2) << "the tackler's side keeps the ball (built first, second)";
}

TEST_F(SimulatedMatch, OptionsOutOfRangeNameTheValidRange) {
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(SimulationOptions&);
        const char* expected;
    };
    const Case cases[] = {
        {[](SimulationOptions& o) { o.Team1 = -1; }, "team 1 must be 0 to 56, got -1"},
        {[](SimulationOptions& o) { o.Team2 = 57; }, "team 2 must be 0 to 56, got 57"},
        {[](SimulationOptions& o) { o.Stadium = 0; }, "stadium must be 1 to 7, got 0"},
        {[](SimulationOptions& o) { o.Stadium = 8; }, "stadium must be 1 to 7, got 8"},
        {[](SimulationOptions& o) { o.Minutes = 0; }, "minutes must be 1 to 90, got 0"},
    };
    for (const Case& c : cases) {
        // Starts from valid options (teams 1 and 17, stadium 2, one minute), so the field changed
        // by the case is the only one that can cause the message.
        SimulationOptions o = Options(1);
        c.change(o);
        SimulationResult r = MatchSimulation::RunSimulatedMatch(o);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error, c.expected);
    }
}

}  // namespace
