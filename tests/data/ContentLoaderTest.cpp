// The shipped catalogue obeys the indexing rules, and broken content is reported by file, entry
// and field instead of loading half a catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/ContentCheck.h"
#include "data/ContentLoader.h"
#include "data/JsonFieldReader.h"
#include "support/ScratchDir.h"

using namespace Varnel::Dorvalo;
using namespace Varnel::Dorvalo::ScriptableObjects;
using nlohmann::json;

namespace {
// Checks the content loader against the shipped JSON files and against damaged copies of them. The
// shipped files must load without errors and keep the indexing rules that other code relies on.
// For the failures, ContentCopy duplicates the files into a scratch directory, a test damages that
// copy, and the loader's error lines are searched for the file, entry and field at fault. The last
// tests cover the default values of new records and the parsing of hex colours, which need no
// files.
const std::string kContentDir = DORVALO_SOURCE_CONTENT_DIR;

// Puts all error lines into one text, so that a fragment can be searched for without knowing which
// line holds it, and a failure can print the whole list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

// A copy of the shipped content that a test may damage.
class ContentCopy {
public:
    // Copies the JSON files that lie directly in the content directory. A failed copy throws, so a
    // test does not go on with half a catalogue.
    ContentCopy() {
        for (const auto& file : std::filesystem::directory_iterator(kContentDir)) {
            if (file.path().extension() == ".json") std::filesystem::copy_file(file.path(), dir_.File(file.path().filename()));
        }
    }
    // Reads the whole document before writing it back, so the same file can be replaced. The
    // result is always valid JSON; to break the syntax itself, use Write.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) {
        std::ifstream in(dir_.File(file));
        json document = json::parse(in);
        edit(document);
        Write(file, document.dump(1));
    }
    // The temporary stream replaces the old content and is closed at the end of the statement, so
    // the loader finds the full text on disk.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir_.File(file)) << text; }
    void Remove(const std::string& file) { std::filesystem::remove(dir_.File(file)); }
    std::string Dir() const { return dir_.Path(); }

private:
    ScratchDir dir_;
};
}  // namespace

TEST(ContentLoader, ShippedContentLoadsAndFollowsTeamIndexing) {
    const ContentLoader::Result result = ContentLoader::Load(kContentDir);
    ASSERT_TRUE(result.Ok()) << Joined(result.errors);
    const Content& content = result.content;
    // This has to stop the test on failure, because the loop below indexes 57 teams.
    ASSERT_EQ(content.m_Teams.size(), 57u);
    EXPECT_EQ(content.m_Balls.size(), 13u);
    EXPECT_EQ(content.m_Fields.size(), 7u);
    EXPECT_EQ(content.m_DailyMatches.size(), 30u);

    int premier = 0, laLiga = 0;
    std::set<std::string> names;
    for (int id = 0; id < 57; ++id) {
        const Team& team = content.m_Teams[id];
        SCOPED_TRACE(team.Name);
        // Groups of four from ID 16: 16 to 19 give 1, 20 gives 2 and 47 gives 35 / 4 = 8. Teams
        // outside 16 to 47 are not checked for a group.
        if (id >= 16 && id <= 47) EXPECT_EQ(team.GroupNum, (id - 12) / 4);
        // The flags are booleans and add up as 0 or 1, which gives the number of clubs in each
        // league.
        premier += team.PremierLeague;
        laLiga += team.LaLiga;
        // insert reports false for a name that is already in the set, so this finds duplicates.
        EXPECT_TRUE(names.insert(team.Name).second);
        EXPECT_GE(team.Players.size(), 11u);
        // Stops the test before the next line reads entry 1 of a shorter list.
        ASSERT_EQ(team.KitColor.size(), 2u);
        EXPECT_EQ(team.KitColor[1], team.OutfitMaterial[1].Shirt);
        EXPECT_FALSE(team.FarsiName.empty());
    }
    EXPECT_EQ(premier, 8);
    EXPECT_EQ(laLiga, 8);
}

TEST(ContentLoader, StrongAndWeakTeamsDifferInPower) {
    const ContentLoader::Result result = ContentLoader::Load(kContentDir);
    ASSERT_TRUE(result.Ok());
    // The division relies on a squad that is not empty. A catalogue that loads without errors has
    // at least 11 footballers in each team.
    auto average = [](const Team& team) {
        float sum = 0;
        for (const Player& player : team.Players) sum += player.DeffaultPower;
        return sum / float(team.Players.size());
    };
    // Power lies in 0..1, so starting from the opposite ends lets the first team set both values.
    float weakest = 1, strongest = 0;
    for (const Team& team : result.content.m_Teams) {
        weakest = std::min(weakest, average(team));
        strongest = std::max(strongest, average(team));
    }
    EXPECT_GT(strongest - weakest, 0.3f);
}

TEST(ContentLoader, RunContentCheckSummarisesOrListsEveryError) {
    std::ostringstream out, err;
    EXPECT_EQ(RunContentCheck(kContentDir, out, err), 0) << err.str();
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(out.str().rfind("content ok: 57 teams, ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("13 balls, 7 pitches, 30 daily matches"), std::string::npos) << out.str();
    const std::string summary = out.str();
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 1);

    ContentCopy copy;
    // Two faults of different kinds: a text where a number belongs, found while reading the field,
    // and a valid number that breaks the group rule, since team 20 belongs to group 2. Both must
    // be reported in one run, so a bad field must not stop the rule checks.
    copy.Edit("teams.json", [](json& teams) {
        teams[3]["GroupNum"] = "two";
        teams[20]["GroupNum"] = 7;
    });
    std::ostringstream out2, err2;
    EXPECT_EQ(RunContentCheck(copy.Dir(), out2, err2), 1);
    // Errors go to the second stream only, so a failed check prints no summary that could be taken
    // for success.
    EXPECT_TRUE(out2.str().empty());
    EXPECT_NE(err2.str().find("team 3 "), std::string::npos) << err2.str();
    EXPECT_NE(err2.str().find("team 20 "), std::string::npos) << err2.str();
    EXPECT_NE(err2.str().find("content check failed: 2 error(s)"), std::string::npos) << err2.str();
}

// One way to damage the content and what the loader has to say about it. The name appears in the
// trace of a failing case.
struct BrokenCase {
    const char* name;
    std::function<void(ContentCopy&)> damage;
    std::vector<std::string> expected;  // fragments of one error line each
};

// A case requires its fragments to appear, but does not forbid further errors, since one fault can
// cause several. An unknown reward type, for example, also leaves the catalogue without a reward
// of type "gamedraw".
TEST(ContentLoader, BrokenContentNamesFileEntryAndField) {
    // The expected texts quote team names and positions from the shipped files, so renaming or
    // moving such a team means changing the case as well. Many values sit just past a limit: team
    // 57 where 56 is the last, a colour with five digits, or a ninth league club. Others test the
    // number types: 1e300 fits a double but not a float, and UINT64_MAX does not fit a signed
    // 64-bit integer.
    const std::vector<BrokenCase> cases = {
        {"syntax error", [](ContentCopy& c) { c.Write("balls.json", "[\n  {\"m_Title\": \"x\",\n  }\n]"); },
         {"balls.json: not valid JSON: ", "line 3"}},
        {"missing file", [](ContentCopy& c) { c.Remove("rewards.json"); }, {"rewards.json: cannot read "}},
        {"not a list", [](ContentCopy& c) { c.Write("fields.json", "{}"); }, {"fields.json: expected a list of entries"}},
        {"wrong type", [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[3]["GroupNum"] = "two"; }); },
         {"teams.json: team 3 \"Sarv Golestan\": field \"GroupNum\": expected a whole number, found \"two\""}},
        {"misspelt field", [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[5]["PremierLeage"] = true; }); },
         {"teams.json: team 5 \"Nasim Dena\": field \"PremierLeage\": unknown field"}},
        {"bad player colour",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[0]["Players"][2]["m_SkinMaterial"] = "tan"; }); },
         {"teams.json: team 0 \"Derafsh Kohsar\", player 2 ", "field \"m_SkinMaterial\": expected a colour"}},
        {"bad kit colour",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[1]["OutfitMaterial"][1]["Shirt"] = "#12345"; }); },
         {"team 1 \"Setareh Kavir\": field \"OutfitMaterial[1].Shirt\": expected a colour"}},
        {"entry not an object", [](ContentCopy& c) { c.Edit("daily_matches.json", [](json& d) { d[4] = 12; }); },
         {"daily_matches.json: daily match 4: expected a JSON object, found 12"}},
        {"teams out of order",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { std::swap(t[10], t[11]); }); },
         {"team 10 \"Pouya Sahand\": field \"ID\": is 11 but the team stands at position 10"}},
        {"wrong group",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[20]["GroupNum"] = 1; }); },
         {"team 20 ", "field \"GroupNum\": is 1, must be 2"}},
        {"ninth Premier League club",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[48]["PremierLeague"] = true; }); },
         {"teams.json: 9 teams carry \"PremierLeague\"", "48); exactly 8 must"}},
        {"too few footballers",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) {
             // Drops footballers from the end until 10 are left, one below the minimum of 11, so
             // the case works whatever the size of the shipped squad.
             json& squad = t[30]["Players"];
             while (squad.size() > 10) squad.erase(squad.size() - 1);
         }); },
         {"team 30 ", "field \"Players\": is 10, must lie in 11..40 footballers"}},
        {"footballer power out of range",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[2]["Players"][0]["DeffaultPower"] = 4; }); },
         {"team 2 \"Toufan Khazar\", player 0 ", "field \"DeffaultPower\": is 4, must lie in 0..1"}},
        {"shirt number below one", [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[4]["Players"][3]["Number"] = -1; }); },
         {"team 4 ", "player 3 ", "field \"Number\": is -1, must lie in 1..99"}},
        {"power beyond a float",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[2]["Players"][1]["DeffaultPower"] = 1e300; }); },
         {"player 1 ", "field \"DeffaultPower\": expected a number within the float range, found 1e+300"}},
        {"group beyond 64 bits",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[3]["GroupNum"] = UINT64_MAX; }); },
         {"team 3 ", "field \"GroupNum\": expected a 32-bit whole number"}},
        {"absurd squad",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[6]["Players"] = json::array(); for (int i = 0; i < 5000; ++i) t[6]["Players"].push_back(json::object()); }); },
         {"team 6 ", "field \"Players\": is 5000, must lie in 11..40 footballers"}},
        {"absurd reward number", [](ContentCopy& c) { c.Edit("rewards.json", [](json& r) { r[0]["m_Number"] = 100000; }); },
         {"rewards.json: reward 0 \"coin\": field \"m_Number\": is 100000, must lie in 0..100"}},
        {"unknown badge pattern",
         [](ContentCopy& c) { c.Edit("teams.json", [](json& t) { t[7]["FlagImage"]["Pattern"] = "zigzag"; }); },
         {"team 7 ", "field \"FlagImage.Pattern\": unknown pattern \"zigzag\""}},
        {"daily match names a missing team",
         [](ContentCopy& c) { c.Edit("daily_matches.json", [](json& d) { d[9]["m_Team2"] = 57; }); },
         {"daily_matches.json: daily match 9: field \"m_Team2\": names team 57, which does not exist (0..56)"}},
        {"missing ball", [](ContentCopy& c) { c.Edit("balls.json", [](json& b) { b.erase(12); }); },
         {"balls.json: holds 12 balls; the game needs exactly 13"}},
        {"pitch in the wrong scene",
         [](ContentCopy& c) { c.Edit("fields.json", [](json& f) { f[2]["SceneName"] = "Stadium_7"; }); },
         {"pitch 2 ", "field \"SceneName\": is \"Stadium_7\" but pitch 2 always plays in \"Stadium_3\""}},
        {"reward type unknown",
         [](ContentCopy& c) { c.Edit("rewards.json", [](json& r) { r[1]["m_Type"] = "gems"; }); },
         {"reward 1 \"gems\": field \"m_Type\": unknown reward type", "rewards.json: no reward of type \"gamedraw\""}},
        {"template name missing",
         [](ContentCopy& c) { c.Edit("catalogue.json", [](json& t) { t.erase("m_AIControllerPrefab"); }); },
         {"catalogue.json: templates: field \"m_AIControllerPrefab\": is empty"}},
    };
    for (const BrokenCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new copy for each case, so that the damage of one case cannot leak into the next.
        ContentCopy copy;
        test.damage(copy);
        const ContentLoader::Result result = ContentLoader::Load(copy.Dir());
        EXPECT_FALSE(result.Ok());
        const std::string errors = Joined(result.errors);
        for (const std::string& fragment : test.expected) EXPECT_NE(errors.find(fragment), std::string::npos) << errors;
    }
}

TEST(ContentLoader, UnreadableFileSkipsRuleChecks) {
    // Without this the missing teams would also be reported as a wrong count and missing flags.
    ContentCopy copy;
    copy.Write("teams.json", "not json");
    const ContentLoader::Result result = ContentLoader::Load(copy.Dir());
    // Exactly one error is expected, and the test must stop otherwise, because the next line reads
    // the first entry.
    ASSERT_EQ(result.errors.size(), 1u) << Joined(result.errors);
    EXPECT_EQ(result.errors[0].rfind("teams.json: not valid JSON", 0), 0u);
}

TEST(ContentLoader, NewRecordsHoldTheirDefaults) {
    const Player player;
    EXPECT_FLOAT_EQ(player.DeffaultPower, 0.4f);
    // The extra brackets keep the commas inside the braces from being taken as separators between
    // macro arguments.
    EXPECT_EQ(player.HairColor, (ColorRGBA{0, 0, 0, 1}));
    const Team team;
    EXPECT_EQ(team.TeamType, Varnel::Dorvalo::Gameplay::TeamTypes::Club);
    EXPECT_EQ(team.GroupNum, 1);
    EXPECT_EQ(Ball{}.m_Title, "none");
    EXPECT_EQ(DailyMatch{}.m_Reward, 100);
    EXPECT_EQ(RewardData{}.m_Type, "coin");
    EXPECT_EQ(RewardData{}.m_Count, 10);
}

TEST(ContentLoader, HexColours) {
    struct Case {
        const char* text;
        bool ok;
        ColorRGBA color;
    };
    // Accepted are a hash sign and six or eight hex digits in either case. Without the last pair
    // alpha is 1; with it, 80 in hex is 128, so alpha is 128 / 255. The rejected texts lack the
    // hash sign, have four or seven digits, or hold a character that is no hex digit. The plus
    // sign is there because common number parsers would accept "+f" as a number.
    const Case cases[] = {
        {"#ff0000", true, {1, 0, 0, 1}},
        {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#FFFFFF", true, {1, 1, 1, 1}},
        {"ff0000", false, {}},
        {"#ff00", false, {}},
        {"#gg0000", false, {}},
        {"#ff00000", false, {}},
        {"#+f0000", false, {}},
    };
    for (const Case& test : cases) {
        ColorRGBA color;
        EXPECT_EQ(ParseHexColor(test.text, color), test.ok) << test.text;
        // The colour is compared only after success, so the test sets no rule for what a rejected
        // text leaves in it.
        if (test.ok) EXPECT_EQ(color, test.color) << test.text;
    }
}
