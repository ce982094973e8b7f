// Reads content/*.json into the catalogue records.
#include "data/ContentLoader.h"

#include <optional>

#include "data/ContentCheck.h"
#include "data/ContentError.h"
#include "data/JsonDocument.h"
#include "data/JsonFieldReader.h"

namespace Varnel::Dorvalo {
namespace {
using nlohmann::json;
using namespace ScriptableObjects;

// Turns the JSON files into one Content and a list of error lines. Load runs the readers one after
// another over a shared LoadState; a reader parses its file, wraps an entry in a JsonFieldReader
// and copies the values by key into a record. Problems are appended to the list, so one run can
// report several files. A file that cannot be read as a whole also sets unreadable, and
// CheckContent is then skipped. An error in a single field leaves that flag clear, so the rules
// are still checked.
struct LoadState {
    std::string dir;
    // Refers to the list inside the Result that Load returns, so the state must not outlive that
    // Result.
    std::vector<std::string>& errors;
    bool unreadable = false;  // a file is missing or not JSON: the rule checks would only add noise
};

std::optional<json> ReadJsonFile(LoadState& state, std::string_view file) {
    // The joined path opens the file, while the bare name begins the error lines: with dir
    // "content" this reads "content/teams.json" and reports "teams.json".
    std::optional<json> document = JsonDocument::Read(state.dir + "/" + std::string(file), file, state.errors);
    if (!document) state.unreadable = true;
    return document;
}

// Files that hold a list of entries; `read` fills one record from one entry.
template <typename Record, typename ReadEntry>
void ReadList(LoadState& state, std::string_view file, std::vector<Record>& out, ReadEntry read) {
    const std::optional<json> document = ReadJsonFile(state, file);
    if (!document) return;
    if (!document->is_array()) {
        state.errors.push_back(std::string(file) + ": expected a list of entries");
        state.unreadable = true;
        return;
    }
    // The length is checked before the resize below, so a list outside its bounds allocates no
    // records and none of its entries are read.
    if (std::string problem = OutOfRange("entries", double(document->size())); !problem.empty()) {
        state.errors.push_back(std::string(file) + ": the list of entries " + problem);
        state.unreadable = true;
        return;
    }
    // All records exist before the first read, and an entry with errors keeps its place, so record
    // i belongs to entry i of the file.
    out.resize(document->size());
    for (size_t i = 0; i < document->size(); ++i) read((*document)[i], int(i), out[i]);
}

// Fetches a name for the label before the entry's reader exists. A non-object, a missing key or a
// value that is not a string gives an empty text without an error, and EntryLabel then leaves the
// name out; get would throw on the wrong kind.
std::string PeekText(const json& entry, const char* key) {
    if (!entry.is_object()) return {};
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void ReadPlayer(JsonFieldReader& in, Player& player) {
    in.Read("PlayerName", player.PlayerName);
    in.Read("FarsiName", player.FarsiName);
    in.Read("Number", player.Number);
    in.Read("HairColor", player.HairColor);
    in.Read("HairStyle", player.HairStyle);
    in.Read("m_SkinMaterial", player.m_SkinMaterial);
    // The odd spelling is the key in the file as well, so changing this string means changing
    // teams.json with it.
    in.Read("DeffaultPower", player.DeffaultPower);
    in.RejectUnknownFields();
}

void ReadKit(JsonFieldReader& in, Kit& kit) {
    in.Read("Shirt", kit.Shirt);
    in.Read("Shorts", kit.Shorts);
    in.Read("Socks", kit.Socks);
    in.RejectUnknownFields();
}

void ReadTeamType(JsonFieldReader& in, Team& team) {
    // An empty type matches none of the branches below: TeamType keeps its default and no error is
    // added here. The comparison is exact, so "club" is refused.
    std::string type;
    in.Read("TeamType", type);
    if (type == "Club") team.TeamType = Gameplay::TeamTypes::Club;
    else if (type == "Country") team.TeamType = Gameplay::TeamTypes::Country;
    else if (!type.empty()) in.Fail("TeamType", "must be \"Club\" or \"Country\", found \"" + type + "\"");
}

// The ID is optional in the file; when given it guards the order, since the position is the ID.
void CheckTeamId(JsonFieldReader& in, int index) {
    // Starting from the position lets a team without an ID pass. An ID of 7 on the entry at
    // position 5 makes id 7, and the mismatch is reported.
    int id = index;
    in.Read("ID", id);
    if (id != index) {
        in.Fail("ID", "is " + std::to_string(id) + " but the team stands at position " + std::to_string(index) +
                          " of the list, and its position is its ID");
    }
}

void ReadTeam(LoadState& state, const json& entry, int index, Team& team) {
    const std::string label = EntryLabel("team", index, PeekText(entry, "Name"));
    JsonFieldReader in(entry, std::string(ContentLoader::TeamsFile), label, state.errors);
    CheckTeamId(in, index);
    in.Read("Name", team.Name);
    in.Read("FarsiName", team.FarsiName);
    in.Read("GroupNum", team.GroupNum);
    in.Read("LaLiga", team.LaLiga);
    in.Read("PremierLeague", team.PremierLeague);
    ReadTeamType(in, team);
    in.Read("FlagImage", team.FlagImage);
    // A null result skips the block, leaving OutfitMaterial and KitColor as they were.
    if (const json* kits = in.Array("OutfitMaterial")) {
        team.OutfitMaterial.resize(kits->size());
        for (size_t k = 0; k < kits->size(); ++k) {
            JsonFieldReader kitIn = in.Nested((*kits)[k], "OutfitMaterial[" + std::to_string(k) + "]");
            ReadKit(kitIn, team.OutfitMaterial[k]);
            // KitColor is derived from the kits and has no key of its own here. One shirt is added
            // per kit in list order, so KitColor[k] matches OutfitMaterial[k] provided the vector
            // starts empty.
            team.KitColor.push_back(team.OutfitMaterial[k].Shirt);
        }
    }
    if (const json* players = in.Array("Players")) {
        team.Players.resize(players->size());
        for (size_t p = 0; p < players->size(); ++p) {
            const json& element = (*players)[p];
            // The team's label comes first, so a message leads to the right squad, as in: team 3
            // "A", player 7 "B".
            const std::string playerLabel = label + ", " + EntryLabel("player", int(p), PeekText(element, "PlayerName"));
            JsonFieldReader playerIn(element, in.File(), playerLabel, state.errors);
            ReadPlayer(playerIn, team.Players[p]);
        }
    }
    in.RejectUnknownFields();
}

void ReadBall(LoadState& state, const json& entry, int index, Ball& ball) {
    JsonFieldReader in(entry, std::string(ContentLoader::BallsFile),
                       EntryLabel("ball", index, PeekText(entry, "m_EnglishTitle")), state.errors);
    in.Read("m_Title", ball.m_Title);
    in.Read("m_EnglishTitle", ball.m_EnglishTitle);
    in.Read("m_Icon", ball.m_Icon);
    in.Read("ObjPrefab", ball.ObjPrefab);
    in.RejectUnknownFields();
}

void ReadField(LoadState& state, const json& entry, int index, Field& field) {
    // The entry is labelled "pitch", which keeps it apart from the word "field" that FieldError
    // puts before a JSON key.
    JsonFieldReader in(entry, std::string(ContentLoader::FieldsFile), EntryLabel("pitch", index, PeekText(entry, "Name")),
                       state.errors);
    in.Read("Name", field.Name);
    in.Read("FarsiName", field.FarsiName);
    in.Read("Icon", field.Icon);
    in.Read("SceneName", field.SceneName);
    in.RejectUnknownFields();
}

void ReadDailyMatch(LoadState& state, const json& entry, int index, DailyMatch& match) {
    JsonFieldReader in(entry, std::string(ContentLoader::DailyMatchesFile), EntryLabel("daily match", index),
                       state.errors);
    in.Read("m_Title", match.m_Title);
    in.Read("m_EnglishTitle", match.m_EnglishTitle);
    // Both team numbers are stored as read; nothing here compares them with the list of teams.
    in.Read("m_Team1", match.m_Team1);
    in.Read("m_Team2", match.m_Team2);
    in.Read("m_Reward", match.m_Reward);
    in.RejectUnknownFields();
}

void ReadReward(LoadState& state, const json& entry, int index, RewardData& reward) {
    // Rewards of the same m_Type share the name in the label, so the index is what tells them
    // apart.
    JsonFieldReader in(entry, std::string(ContentLoader::RewardsFile), EntryLabel("reward", index, PeekText(entry, "m_Type")),
                       state.errors);
    in.Read("m_TitleFarsi", reward.m_TitleFarsi);
    in.Read("m_TitleEnglish", reward.m_TitleEnglish);
    in.Read("m_Type", reward.m_Type);
    in.Read("m_Number", reward.m_Number);
    in.Read("m_Count", reward.m_Count);
    in.Read("m_Aquired", reward.m_Aquired);
    in.RejectUnknownFields();
}

void ReadTemplates(LoadState& state, Content& content) {
    // This file is a single object, so it bypasses ReadList with its list and length checks, and
    // the fixed label "templates" stands in for an entry.
    const std::optional<json> document = ReadJsonFile(state, ContentLoader::CatalogueFile);
    if (!document) return;
    JsonFieldReader in(*document, std::string(ContentLoader::CatalogueFile), "templates", state.errors);
    in.Read("BallKickParticle", content.BallKickParticle);
    in.Read("BallGoalParticle", content.BallGoalParticle);
    in.Read("BallPoleParticle", content.BallPoleParticle);
    in.Read("PlayerIndPrefab", content.PlayerIndPrefab);
    in.Read("PlayerTargetIndPrefab", content.PlayerTargetIndPrefab);
    in.Read("PlayerIndArrowPrefab", content.PlayerIndArrowPrefab);
    in.Read("DustParticlePrefab1", content.DustParticlePrefab1);
    in.Read("SlideDustParticlePrefab1", content.SlideDustParticlePrefab1);
    in.Read("m_AIControllerPrefab", content.m_AIControllerPrefab);
    in.RejectUnknownFields();
}

// Reading touches only values of the checked kinds, so nlohmann has nothing to throw; should it
// ever, the file is reported instead of the game ending.
template <typename Read>
void Guarded(LoadState& state, std::string_view file, Read read) {
    // Only nlohmann's exceptions are caught; others, such as a failed allocation, pass through to
    // the caller of Load.
    try {
        read();
    } catch (const json::exception& error) {
        state.errors.push_back(std::string(file) + ": cannot read its values: " + error.what());
        // The exception may have left records half filled, so the rule checks must not run on
        // them.
        state.unreadable = true;
    }
}

template <typename Record>
auto With(LoadState& state, void (*read)(LoadState&, const json&, int, Record&)) {
    // Binds the state so that a four-argument reader fits the three-argument call in ReadList. The
    // state is captured by reference, so the returned function must be used while the LoadState is
    // alive.
    return [&state, read](const json& entry, int index, Record& record) { read(state, entry, index, record); };
}
}  // namespace

ContentLoader::Result ContentLoader::Load(const std::string& contentDir) {
    Result result;
    // An empty directory becomes ".", giving "./teams.json"; without this the path would be
    // "/teams.json", at the root of the file system.
    LoadState state{contentDir.empty() ? std::string(".") : contentDir, result.errors};
    Content& content = result.content;
    // A failure in one file does not stop the following ones, and the order of these calls is the
    // order of the error lines.
    Guarded(state, CatalogueFile, [&] { ReadTemplates(state, content); });
    Guarded(state, TeamsFile, [&] { ReadList(state, TeamsFile, content.m_Teams, With(state, ReadTeam)); });
    Guarded(state, BallsFile, [&] { ReadList(state, BallsFile, content.m_Balls, With(state, ReadBall)); });
    Guarded(state, FieldsFile, [&] { ReadList(state, FieldsFile, content.m_Fields, With(state, ReadField)); });
    Guarded(state, DailyMatchesFile,
            [&] { ReadList(state, DailyMatchesFile, content.m_DailyMatches, With(state, ReadDailyMatch)); });
    Guarded(state, RewardsFile, [&] { ReadList(state, RewardsFile, content.m_Rewards, With(state, ReadReward)); });
    if (!state.unreadable) {
        for (std::string& error : CheckContent(content)) result.errors.push_back(std::move(error));
    }
    return result;
}

}  // namespace Varnel::Dorvalo
