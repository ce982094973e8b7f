// The authored stadium files and the reader's complaints about broken ones.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "gameplay/GameplayTypes.h"
#include "platform/core/ContentDirectory.h"
#include "support/ScratchDir.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumFile.h"

namespace {

using Varnel::Dorvalo::MatchTemplates;
using Varnel::Dorvalo::StadiumFile;
using Varnel::Dorvalo::StadiumInfo;
using nlohmann::json;

// Only ReadEdited uses this, to open the authored original; the edited copies are reached through
// ScratchDir instead.
std::string StadiumPath(const std::string& dir, const std::string& scene) {
    return dir + "/" + StadiumFile::Folder + "/" + scene + ".json";
}

// The loader hands back stadiums and errors together. Each error becomes a failure of its own, so
// one run lists whatever the reader complained about.
TEST(StadiumFile, EveryAuthoredStadiumReadsAndOneHoldsKnockoutMatches) {
    StadiumFile::Result result = StadiumFile::LoadAll(engine::ContentDirectory::Find());
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    // This check is fatal because front() below needs at least one stadium.
    ASSERT_EQ(result.stadiums.size(), size_t(Varnel::Dorvalo::Gameplay::Scenes::StadiumCount));
    int knockout = 0;
    const StadiumInfo& first = result.stadiums.front();
    for (const StadiumInfo& s : result.stadiums) {
        SCOPED_TRACE(s.SceneName);
        knockout += s.CupLevel >= 3 ? 1 : 0;
        EXPECT_GT(s.FieldSize.x, s.FieldSize.z);
        // Human shots aim up to 6 either side of the centre. A computer's shot (30 m/s, rising at
        // 8 m/s) from its 20 m range crosses the line at most about 3.4 high, the ball's top
        // above that; the keeper who reaches up for it must still fit under the crossbar.
        const float ball = MatchTemplates::BallRadius;
        // With the ball radius of 0.22 that the match tests quote, the goal must be wider than
        // 12.44: half of that is 6.22, and taking off the radius leaves the 6 a shot may aim at.
        EXPECT_GT(s.GoalWidth / 2 - ball, 6.0f);
        // With the same radius the bar must be higher than 3.62.
        EXPECT_GT(s.GoalHeight, 3.4f + ball);
        EXPECT_GT(s.GoalHeight, MatchTemplates::GoalkeeperHeight);
        // The same goal in every ground; only the pitches differ.
        EXPECT_EQ(s.GoalWidth, first.GoalWidth);
        EXPECT_EQ(s.GoalHeight, first.GoalHeight);
        EXPECT_EQ(s.GoalDepth, first.GoalDepth);
        EXPECT_EQ(s.PostRadius, first.PostRadius);
        EXPECT_EQ(s.CameraPoints.size(), 3u);
    }
    EXPECT_GE(knockout, 1);
}

// Each case breaks one thing in a stadium that is otherwise good, so the complaint can be traced
// to that edit.
class BrokenStadium : public ::testing::Test {
protected:
    // Stadium_1 as authored, changed by `edit`, read back from a scratch copy.
    std::vector<std::string> ReadEdited(const std::function<void(json&)>& edit) {
        // A missing Stadium_1 ends the test here, since json::parse throws on a stream it cannot
        // read.
        std::ifstream in(StadiumPath(engine::ContentDirectory::Find(), "Stadium_1"));
        json document = json::parse(in);
        edit(document);
        scratch.Write("Stadium_1.json", document.dump());
        std::vector<std::string> errors;
        StadiumInfo info;
        // The scene name is passed apart from the path and the messages are built from it, so the
        // scratch copy is still reported as stadiums/Stadium_1.json. An edit that leaves the file
        // acceptable fails here.
        EXPECT_FALSE(StadiumFile::Load(scratch.File("Stadium_1.json"), "Stadium_1", info, errors));
        return errors;
    }
    ScratchDir scratch;
};

TEST_F(BrokenStadium, EachFaultIsNamedByFileAndField) {
    // The expected text is a fragment to be found inside a message, so a case may leave out the
    // range or the file name.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* expected;
    };
    // 1e39 is larger than a float can hold (about 3.4e38), yet the message must show it as written
    // and not as infinity. The reader therefore has to test the range before it narrows the
    // number. 3.4e38 still just fits a float and must be refused by the range alone.
    const Case cases[] = {
        {"short vector", [](json& d) { d["FieldSize"] = {50, 30}; }, "field \"FieldSize\": expected [x, y, z]"},
        {"flat pitch", [](json& d) { d["FieldSize"] = {50, 0, 0}; }, "field \"FieldSize.z\": is 0, must lie in 20..45 m"},
        // Sizes that drive the stands, boards and grass: beyond their range a ground would take
        // gigabytes or never finish building.
        {"endless pitch", [](json& d) { d["FieldSize"] = {1e39, 0, 31}; },
         "field \"FieldSize.x\": is 1e+39, must lie in 30..60 m"},
        {"huge pitch", [](json& d) { d["FieldSize"] = {1e5, 0, 31}; }, "field \"FieldSize.x\": is 100000"},
        {"far boards", [](json& d) { d["BoardDistance"] = 1e5; }, "field \"BoardDistance\": is 100000, must lie in 1..15 m"},
        {"bottomless goal", [](json& d) { d["GoalDepth"] = 3.4e38; }, "field \"GoalDepth\": is 3.4e+38"},
        {"camera in space", [](json& d) { d["CameraPoints"][1]["Position"] = {-1e39, 9, 0}; },
         "field \"CameraPoints[1].Position.x\": is -1e+39, must lie in -300..300 m"},
        {"endless colours", [](json& d) { d["StandColors"] = json::array(); for (int i = 0; i < 10000; ++i) d["StandColors"].push_back("#ffffff"); },
         "field \"StandColors\": is 10000, must lie in 1..8 colours"},
        {"goal too wide", [](json& d) { d["GoalWidth"] = 70; }, "field \"GoalWidth\""},
        {"misspelt key", [](json& d) { d["Wether"] = "rain"; }, "field \"Wether\": unknown field"},
        {"unknown weather", [](json& d) { d["Weather"] = "fog"; }, "field \"Weather\": must be none, rain or snow"},
        {"one pan point", [](json& d) { d["IntroPan"].erase(1); }, "field \"IntroPan\": needs exactly 2 points"},
        {"camera point lost", [](json& d) { d["CameraPoints"].erase(2); },
         "needs exactly one point named \"CameraPoint4\""},
        {"camera looks at itself",
         [](json& d) { d["CameraPoints"][0]["LookAt"] = d["CameraPoints"][0]["Position"]; },
         "field \"CameraPoints[0].LookAt\": must differ from Position"},
        {"bad colour", [](json& d) { d["SkyTop"] = "blue"; }, "field \"SkyTop\""},
        {"crowd over full", [](json& d) { d["CrowdDensity"] = 1.5; }, "field \"CrowdDensity\": is 1.5, must lie in 0..1"},
        {"negative cup level", [](json& d) { d["CupLevel"] = -1; }, "field \"CupLevel\": is -1, must lie in 0..7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors = ReadEdited(c.edit);
        // Fatal, because the messages below read errors.front().
        ASSERT_FALSE(errors.empty());
        bool found = false;
        // One edit may draw several complaints, so the expected one may stand anywhere in the
        // list.
        for (const std::string& e : errors) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.expected << " not in: " << errors.front();
        // rfind from position 0 can only match at the very start, which makes this a test for the
        // prefix.
        EXPECT_EQ(errors.front().rfind("stadiums/Stadium_1.json: ", 0), 0u) << errors.front();
    }
}

TEST_F(BrokenStadium, UnreadableFilesAreReportedNotRead) {
    // Both loads share one list. Exactly two entries at the end show that Load appends to it and
    // gives one message for each unreadable file.
    std::vector<std::string> errors;
    StadiumInfo info;
    EXPECT_FALSE(StadiumFile::Load(scratch.File("missing.json"), "Stadium_2", info, errors));
    // The text stops in the middle of an array, as a half-written file would.
    scratch.Write("cut.json", "{\"FieldSize\": [50, 0,");
    EXPECT_FALSE(StadiumFile::Load(scratch.File("cut.json"), "Stadium_3", info, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("stadiums/Stadium_2.json: cannot read"), std::string::npos);
    EXPECT_NE(errors[1].find("stadiums/Stadium_3.json: not valid JSON"), std::string::npos);
    EXPECT_TRUE(info.SceneName.empty());  // nothing half-read is handed out
}

}  // namespace
