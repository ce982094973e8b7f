// Catalogue rules: what the competitions, pickers and the match index without checking.
#include "data/ContentCheck.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <span>

#include "data/ContentError.h"
#include "data/ContentLoader.h"
#include "data/LookNames.h"

namespace Varnel::Dorvalo {
namespace {
using namespace ScriptableObjects;
using Errors = std::vector<std::string>;

// Checks a loaded catalogue against the rules its users rely on and gathers the breaches as
// readable messages instead of stopping at the first. CheckContent passes one error list through
// the checkers for counts, templates, teams, balls, pitches, daily matches and rewards; an empty
// list means no rule was broken. Numeric limits sit in one table that OutOfRange searches by field
// name. RunContentCheck loads a content folder and turns the loader's result into printed text and
// an exit code. An entry's position in its list serves as its ID, so several rules depend on
// order.
constexpr int FirstOrvantaTeam = 16;
constexpr int LastOrvantaTeam = 47;

// Every bounded number of the content files. Sizes are in metres; the stadium bounds keep the
// stands, boards and grass (whose work grows with the pitch) within what the shipped grounds
// need, with room for bigger ones.
constexpr ContentRange ContentRanges[] = {
    // every list of entries (teams.json, balls.json, ...)
    {"entries", 0, 1000, "entries"},
    // teams.json
    {"GroupNum", 1, 8, ""},
    {"Players", 11, 40, "footballers"},
    {"OutfitMaterial", 2, 2, "kits"},
    {"Number", 1, 99, ""},
    {"DeffaultPower", 0, 1, ""},
    {"Colors", 0, 8, "colours"},
    // daily_matches.json, rewards.json
    {"m_Reward", 0, 10000, "coins"},
    {"m_Number", 0, 100, ""},
    {"m_Count", 0, 1000, ""},
    // stadiums/*.json
    {"FieldSize.x", 30, 60, "m"},
    {"FieldSize.y", 0, 0, "m"},  // the pitch is flat
    {"FieldSize.z", 20, 45, "m"},
    {"GoalAreaRadius", 2, 20, "m"},
    {"CupLevel", 0, 7, ""},
    {"GoalWidth", 4, 20, "m"},
    {"GoalHeight", 1.5, 6, "m"},
    {"GoalDepth", 0.5, 5, "m"},
    {"PostRadius", 0.03, 0.5, "m"},
    {"BoardDistance", 1, 15, "m"},
    {"BoardHeight", 0.3, 3, "m"},
    {"Position", -300, 300, "m"},
    {"LookAt", -300, 300, "m"},
    {"FieldOfView", 10, 120, "degrees"},
    {"CameraPoints", 3, 16, "points"},
    {"FogDensity", 0, 0.05, ""},
    {"CrowdDensity", 0, 1, ""},
    {"StandColors", 1, 8, "colours"},
    {"BoardColors", 1, 16, "colours"},
};

// Formats with %g, which drops trailing zeros: 40 prints as "40" and 0.05 as "0.05", so whole and
// fractional bounds share one path.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
// The message in CheckLeagueFlag spells out the 8, so the two must be changed together.
constexpr int TeamsPerFlaggedLeague = 8;
// Used in both directions by CheckRewards: a reward must have one of these types, and each type
// must occur at least once. The message there repeats the list by hand.
constexpr std::string_view RewardTypes[] = {"coin", "gamedraw"};

// Demands the exact number, as both a missing and a surplus entry break it. The other checks still
// run afterwards, since they loop over the entries actually found.
void CheckCount(Errors& errors, std::string_view file, size_t found, int expected, std::string_view what) {
    if (found == size_t(expected)) return;
    errors.push_back(std::string(file) + ": holds " + std::to_string(found) + " " + std::string(what) +
                     "; the game needs exactly " + std::to_string(expected));
}

// Reports a text of length zero; its content is not looked at.
void RequireText(Errors& errors, std::string_view file, const std::string& entry, std::string_view field,
                 const std::string& text) {
    if (text.empty()) errors.push_back(FieldError(file, entry, field, "is empty"));
}

// Puts the separator before each name except the first, so two patterns A and B give "A, B".
std::string JoinNames(std::span<const Looks::PatternSpec> patterns) {
    std::string names;
    for (const Looks::PatternSpec& pattern : patterns) names.append(names.empty() ? "" : ", ").append(pattern.Name);
    return names;
}

// Checks that a design names a pattern from the given set and brings enough colours for it. The
// caller picks the set: badges for teams, and the ball or field patterns for the other two.
void CheckDesign(Errors& errors, std::string_view file, const std::string& entry, std::string_view field,
                 const PictureDesign& design, std::span<const Looks::PatternSpec> patterns) {
    const Looks::PatternSpec* pattern = Looks::FindPattern(patterns, design.Pattern);
    if (!pattern) {
        errors.push_back(FieldError(file, entry, std::string(field) + ".Pattern",
                                    "unknown pattern \"" + design.Pattern + "\"; known: " + JoinNames(patterns)));
    } else if (int(design.Colors.size()) < pattern->Colors) {
        errors.push_back(FieldError(file, entry, std::string(field) + ".Colors",
                                    "pattern \"" + design.Pattern + "\" needs " + std::to_string(pattern->Colors) +
                                        " colours, found " + std::to_string(design.Colors.size())));
    }
}

// A second entry with the same text is reported against the first one's index.
void CheckUnique(Errors& errors, std::map<std::string, int>& seen, std::string_view file, const std::string& entry,
                 std::string_view field, const std::string& text, int index) {
    // RequireText already reports an empty text; without this return, two empty ones would also be
    // called duplicates.
    if (text.empty()) return;
    // emplace keeps the stored index when the text exists, so if entries 4, 9 and 12 share a name,
    // both 9 and 12 are reported against 4.
    const auto [first, inserted] = seen.emplace(text, index);
    if (!inserted) {
        errors.push_back(FieldError(file, entry, field, "\"" + text + "\" is already used by entry " +
                                                            std::to_string(first->second)));
    }
}

// The field name doubles as the key into ContentRanges and must be spelled exactly as there: a
// name missing from the table has no limits and passes without a message.
void RequireInRange(Errors& errors, std::string_view file, const std::string& entry, std::string_view field,
                    double value) {
    if (std::string problem = OutOfRange(field, value); !problem.empty())
        errors.push_back(FieldError(file, entry, field, problem));
}

// The entry label already names the team and the player, so a message leads straight to the right
// footballer.
void CheckPlayer(Errors& errors, const std::string& entry, const Player& player) {
    const std::string_view file = ContentLoader::TeamsFile;
    RequireText(errors, file, entry, "PlayerName", player.PlayerName);
    RequireText(errors, file, entry, "FarsiName", player.FarsiName);
    RequireInRange(errors, file, entry, "Number", player.Number);
    RequireInRange(errors, file, entry, "DeffaultPower", player.DeffaultPower);
    if (!Looks::IsHairStyle(player.HairStyle)) {
        errors.push_back(FieldError(file, entry, "HairStyle", "unknown hair style \"" + player.HairStyle + "\""));
    }
}

// Ties a team's position in the list to its role, so inserting or moving a team shifts the IDs
// behind it and can break these rules for several clubs at once.
void CheckTeamPlace(Errors& errors, const std::string& entry, const Team& team, int id) {
    const std::string_view file = ContentLoader::TeamsFile;
    // Integer division puts four consecutive IDs in a group: 16..19 give 1, 20 gives (20 - 12) / 4
    // = 2, and 47 gives 35 / 4 = 8. The cup screen's panels follow the same order, counted from 0.
    if (id >= FirstOrvantaTeam && id <= LastOrvantaTeam && team.GroupNum != (id - 12) / 4) {
        errors.push_back(FieldError(file, entry, "GroupNum",
                                    "is " + std::to_string(team.GroupNum) + ", must be " + std::to_string((id - 12) / 4) +
                                        " (Orvanta League clubs 16..47 sit in group (ID - 12) / 4)"));
    }
    // Covers the IDs below the Orvanta clubs as well; from 48 on the type is left open.
    if (id <= LastOrvantaTeam && team.TeamType != Gameplay::TeamTypes::Club) {
        errors.push_back(FieldError(file, entry, "TeamType", "must be \"Club\": IDs 0..47 are league clubs"));
    }
}

// Applies the rules a team can be judged by on its own; those that compare teams are in
// CheckTeams.
void CheckTeam(Errors& errors, const Team& team, int id) {
    const std::string_view file = ContentLoader::TeamsFile;
    const std::string entry = EntryLabel("team", id, team.Name);
    RequireText(errors, file, entry, "Name", team.Name);
    RequireText(errors, file, entry, "FarsiName", team.FarsiName);
    RequireInRange(errors, file, entry, "GroupNum", team.GroupNum);
    CheckTeamPlace(errors, entry, team, id);
    // List lengths go through the same table as plain numbers. For the kits its bounds are 2 and
    // 2, so exactly two are required.
    RequireInRange(errors, file, entry, "OutfitMaterial", double(team.OutfitMaterial.size()));
    CheckDesign(errors, file, entry, "FlagImage", team.FlagImage, Looks::BadgePatterns);
    RequireInRange(errors, file, entry, "Players", double(team.Players.size()));
    for (size_t p = 0; p < team.Players.size(); ++p) {
        // The player's label is appended to the team's, because a player index means nothing
        // without its team.
        CheckPlayer(errors, entry + ", " + EntryLabel("player", int(p), team.Players[p].PlayerName), team.Players[p]);
    }
}

// The pointer to member lets one function count either league flag. It gathers the IDs along the
// way, so the message can show which teams carry the flag when there are too many or too few.
void CheckLeagueFlag(Errors& errors, const std::vector<Team>& teams, bool Team::*flag, std::string_view field) {
    std::string ids;
    int count = 0;
    for (size_t id = 0; id < teams.size(); ++id) {
        if (!(teams[id].*flag)) continue;
        ++count;
        ids.append(ids.empty() ? "" : ", ").append(std::to_string(id));
    }
    if (count == TeamsPerFlaggedLeague) return;
    errors.push_back(std::string(ContentLoader::TeamsFile) + ": " + std::to_string(count) + " teams carry \"" +
                     std::string(field) + "\" (" + (ids.empty() ? "none" : ids) + "); exactly 8 must");
}

void CheckTeams(Errors& errors, const std::vector<Team>& teams) {
    // Both maps live across the whole loop so that teams are compared with each other. They are
    // separate, so a Name may equal some other team's FarsiName.
    std::map<std::string, int> names, farsiNames;
    for (size_t id = 0; id < teams.size(); ++id) {
        const Team& team = teams[id];
        CheckTeam(errors, team, int(id));
        const std::string entry = EntryLabel("team", int(id), team.Name);
        CheckUnique(errors, names, ContentLoader::TeamsFile, entry, "Name", team.Name, int(id));
        CheckUnique(errors, farsiNames, ContentLoader::TeamsFile, entry, "FarsiName", team.FarsiName, int(id));
    }
    // Needs the complete list, so it comes after the loop over single teams.
    CheckLeagueFlag(errors, teams, &Team::PremierLeague, "PremierLeague");
    CheckLeagueFlag(errors, teams, &Team::LaLiga, "LaLiga");
}

void CheckBalls(Errors& errors, const std::vector<Ball>& balls) {
    const std::string_view file = ContentLoader::BallsFile;
    std::map<std::string, int> templates;
    for (size_t i = 0; i < balls.size(); ++i) {
        const Ball& ball = balls[i];
        const std::string entry = EntryLabel("ball", int(i), ball.m_EnglishTitle);
        RequireText(errors, file, entry, "m_Title", ball.m_Title);
        RequireText(errors, file, entry, "m_EnglishTitle", ball.m_EnglishTitle);
        RequireText(errors, file, entry, "ObjPrefab", ball.ObjPrefab);
        // Two balls may share a title, but not the name of the template that is instantiated for
        // the match.
        CheckUnique(errors, templates, file, entry, "ObjPrefab", ball.ObjPrefab, int(i));
        CheckDesign(errors, file, entry, "m_Icon", ball.m_Icon, Looks::BallPatterns);
    }
}

void CheckFields(Errors& errors, const std::vector<Field>& fields) {
    const std::string_view file = ContentLoader::FieldsFile;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        const std::string entry = EntryLabel("pitch", int(i), field.Name);
        RequireText(errors, file, entry, "Name", field.Name);
        RequireText(errors, file, entry, "FarsiName", field.FarsiName);
        CheckDesign(errors, file, entry, "Icon", field.Icon, Looks::FieldPatterns);
        // The scene follows from the pitch's position in the list, not from the file. SceneName
        // may be left empty; when given it must agree, so reordering pitches shows up here.
        const std::string_view scene = Gameplay::Scenes::StadiumScene(int(i));
        if (!field.SceneName.empty() && field.SceneName != scene) {
            errors.push_back(FieldError(file, entry, "SceneName",
                                        "is \"" + field.SceneName + "\" but pitch " + std::to_string(i) +
                                            " always plays in \"" + std::string(scene) + "\""));
        }
    }
}

// Checks a team ID against the number of teams actually loaded.
void CheckTeamReference(Errors& errors, const std::string& entry, std::string_view field, int team, size_t teamCount) {
    // The sign is tested before the cast, as a negative int would turn into a huge size_t. With 57
    // teams, 0..56 pass, while -1 and 57 are reported.
    if (team >= 0 && size_t(team) < teamCount) return;
    errors.push_back(FieldError(ContentLoader::DailyMatchesFile, entry, field,
                                "names team " + std::to_string(team) + ", which does not exist (0.." +
                                    std::to_string(int(teamCount) - 1) + ")"));
}

void CheckDailyMatches(Errors& errors, const std::vector<DailyMatch>& matches, size_t teamCount) {
    for (size_t i = 0; i < matches.size(); ++i) {
        const DailyMatch& match = matches[i];
        const std::string entry = EntryLabel("daily match", int(i));
        CheckTeamReference(errors, entry, "m_Team1", match.m_Team1, teamCount);
        CheckTeamReference(errors, entry, "m_Team2", match.m_Team2, teamCount);
        RequireInRange(errors, ContentLoader::DailyMatchesFile, entry, "m_Reward", match.m_Reward);
        // Compared even when the references failed, so two equal IDs that do not exist give three
        // messages for one match.
        if (match.m_Team1 == match.m_Team2) {
            errors.push_back(FieldError(ContentLoader::DailyMatchesFile, entry, "m_Team2", "is the same team as m_Team1"));
        }
    }
}

void CheckRewards(Errors& errors, const std::vector<RewardData>& rewards) {
    const std::string_view file = ContentLoader::RewardsFile;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string& type = rewards[i].m_Type;
        const std::string entry = EntryLabel("reward", int(i), type);
        // An exact, case-sensitive comparison: "Coin" would be reported as unknown.
        if (std::find(std::begin(RewardTypes), std::end(RewardTypes), type) == std::end(RewardTypes))
            errors.push_back(FieldError(file, entry, "m_Type", "unknown reward type \"" + type + "\"; known: coin, gamedraw"));
        RequireInRange(errors, file, entry, "m_Number", rewards[i].m_Number);
        RequireInRange(errors, file, entry, "m_Count", rewards[i].m_Count);
    }
    // The reverse check: a list whose entries are valid can still lack one of the types, and an
    // empty list gives one message for each type.
    for (std::string_view type : RewardTypes) {
        const bool present = std::any_of(rewards.begin(), rewards.end(), [&](const RewardData& r) { return r.m_Type == type; });
        if (!present) errors.push_back(std::string(file) + ": no reward of type \"" + std::string(type) + "\"");
    }
}

// Requires the names to be filled in; whether a template is registered under a name is not tested
// here.
void CheckTemplates(Errors& errors, const Content& content) {
    // Pairs the field name used in messages with a pointer to the text, so nothing is copied. A
    // new template name in Content needs a row here to be covered.
    const std::pair<std::string_view, const std::string*> templates[] = {
        {"BallKickParticle", &content.BallKickParticle},
        {"BallGoalParticle", &content.BallGoalParticle},
        {"BallPoleParticle", &content.BallPoleParticle},
        {"PlayerIndPrefab", &content.PlayerIndPrefab},
        {"PlayerTargetIndPrefab", &content.PlayerTargetIndPrefab},
        {"PlayerIndArrowPrefab", &content.PlayerIndArrowPrefab},
        {"DustParticlePrefab1", &content.DustParticlePrefab1},
        {"SlideDustParticlePrefab1", &content.SlideDustParticlePrefab1},
        {"m_AIControllerPrefab", &content.m_AIControllerPrefab},
    };
    for (const auto& [field, name] : templates) RequireText(errors, ContentLoader::CatalogueFile, "templates", field, *name);
}

// Adds up the squads for the summary line of RunContentCheck.
size_t CountFootballers(const Content& content) {
    size_t count = 0;
    for (const Team& team : content.m_Teams) count += team.Players.size();
    return count;
}
}  // namespace

// Searches the table from the top for an exact name and returns null when there is none. The
// pointer refers to a constant table and stays valid for the whole run.
const ContentRange* FindContentRange(std::string_view field) {
    for (const ContentRange& range : ContentRanges)
        if (range.field == field) return &range;
    return nullptr;
}

// Returns an empty string for an accepted value, otherwise the tail of a message: Number 100 gives
// "is 100, must lie in 1..99", and GoalWidth 3 gives "is 3, must lie in 4..20 m". Both bounds are
// inclusive.
std::string OutOfRange(std::string_view field, double value) {
    const ContentRange* range = FindContentRange(field);
    // A field without a table row counts as unbounded, so an empty result does not prove that a
    // limit exists.
    if (!range || (value >= range->min && value <= range->max)) return {};  // NaN fails both
    std::string bounds = Number(range->min) + ".." + Number(range->max);
    if (!range->unit.empty()) bounds.append(" ").append(range->unit);
    return "is " + Number(value) + ", must lie in " + bounds;
}

// Runs the checks in a fixed order, which is also the order of the messages, with the counts
// first. No check depends on an earlier one having passed, so one call reports problems from the
// whole catalogue.
std::vector<std::string> CheckContent(const Content& content) {
    Errors errors;
    CheckCount(errors, ContentLoader::TeamsFile, content.m_Teams.size(), Content::TeamCount, "teams");
    CheckCount(errors, ContentLoader::BallsFile, content.m_Balls.size(), Content::BallCount, "balls");
    CheckCount(errors, ContentLoader::FieldsFile, content.m_Fields.size(), Content::FieldCount, "pitches");
    CheckCount(errors, ContentLoader::DailyMatchesFile, content.m_DailyMatches.size(), Content::DailyMatchCount,
               "daily matches");
    CheckTemplates(errors, content);
    CheckTeams(errors, content.m_Teams);
    CheckBalls(errors, content.m_Balls);
    CheckFields(errors, content.m_Fields);
    // Takes the number of teams found, not TeamCount, so with a short team list the matches that
    // refer to the missing teams are reported too.
    CheckDailyMatches(errors, content.m_DailyMatches, content.m_Teams.size());
    CheckRewards(errors, content.m_Rewards);
    return errors;
}

// Returns 0 for a catalogue that loaded without errors and 1 otherwise, in the manner of a process
// exit code. The streams are parameters, so a caller can capture the text.
int RunContentCheck(const std::string& contentDir, std::ostream& out, std::ostream& err) {
    const ContentLoader::Result result = ContentLoader::Load(contentDir);
    // On errors the content is not summarised: the messages go to err one to a line, followed by
    // their number and the folder.
    if (!result.Ok()) {
        for (const std::string& error : result.errors) err << error << '\n';
        err << "content check failed: " << result.errors.size() << " error(s) in " << contentDir << '\n';
        return 1;
    }
    // The summary goes to out, apart from the error stream, and shows the entry counts actually
    // loaded.
    const Content& content = result.content;
    out << "content ok: " << content.m_Teams.size() << " teams, " << CountFootballers(content) << " footballers, "
        << content.m_Balls.size() << " balls, " << content.m_Fields.size() << " pitches, "
        << content.m_DailyMatches.size() << " daily matches, " << content.m_Rewards.size() << " rewards\n";
    return 0;
}

// Same check, bound to the process's standard output and error streams.
int RunContentCheck(const std::string& contentDir) { return RunContentCheck(contentDir, std::cout, std::cerr); }

}  // namespace Varnel::Dorvalo
