// Keys and cup operations of the older match-settings store. Load and save walk the same key
// groups; only the order of the groups differs between them, as the stored layout requires.
#include "data/StorageData.h"

#include <string>

#include "data/DataStorage.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

using Varnel::Dorvalo::KnockoutBracket;
using Varnel::Dorvalo::StoredValues;

namespace {
// Moves match and cup state between this component's fields and the preference store, and advances
// the two knockout cups. Each Visit method lists keys beside their fields once, and the visitor
// passed in decides whether the fields are read or written, so a key added there is both loaded
// and saved. The cup methods hand the bracket code views onto the member arrays, so a draw lands
// directly in the fields. Those results stay in memory until SaveMatchData runs.
constexpr int kCupFirstTeam = 0;
constexpr int kWorldCupGroups = 8;
constexpr int kAsiaCupGroups = 6;
constexpr int kFirstFrameCameraMovement = 10;

// Outside the knockout levels both ids keep their old values. Inside them the human's team is put
// first and the opponent is looked up in the bracket.
void NextCupMatch(int level, const KnockoutBracket::Rounds& rounds, int player, int& teamId1, int& teamId2) {
    if (!KnockoutBracket::IsKnockoutLevel(level)) return;
    teamId1 = player;
    teamId2 = KnockoutBracket::OpponentInRound(level, rounds, player);
}

void NextCupLevel(int level, const KnockoutBracket::Rounds& rounds, int player, int groups, bool withThirds) {
    // When no round was drawn there is nothing to log; after a draw, only the last sixteen lists
    // its teams.
    if (!KnockoutBracket::DrawRound(level, rounds, player, kCupFirstTeam, groups, withThirds)) return;
    if (level != KnockoutBracket::kLastSixteenLevel) return;
    for (int team : rounds[0]) engine::Debug::Log("Cup Team : " + std::to_string(team));
}

}  // namespace

void StorageData::Awake() { MainStorageData = this; }

// The difficulty and camera fields belong to no Visit list, so the loads below leave them alone
// and they begin with these values on every start.
void StorageData::Start() {
    DifficultyLevel = 0;
    CameraDistance = 4;
    CameraAngle = 4;
    CameraMovement = kFirstFrameCameraMovement;
    LoadMatchData();
    LoadStoreData();
}

void StorageData::OnDestroy() {
    // A newer instance may have taken the pointer in its Awake; clearing it unconditionally would
    // lose that one.
    if (MainStorageData == this) MainStorageData = nullptr;
}

void StorageData::LoadMatchData() {
    const StoredValues::Visitor read = StoredValues::Reader();
    // Clears picks held in memory, so the read does not start from the previous line-up.
    Team1Players.fill(0);
    Team2Players.fill(0);
    VisitMatchSettings(read);
    VisitCupLevelsAndBrackets(read, false);
    VisitCupFlags(read);
}

void StorageData::LoadStoreData() { VisitStoreValues(StoredValues::Reader(), true); }

void StorageData::SaveMatchData() {
    const StoredValues::Visitor write = StoredValues::Writer();
    // Not the order LoadMatchData uses: here levels and brackets come before the match settings.
    // Keep each order when adding a group.
    VisitCupLevelsAndBrackets(write, true);
    VisitMatchSettings(write);
    VisitCupFlags(write);
    engine::PlayerPrefs::Save();
}

void StorageData::SaveData() {
    VisitStoreValues(StoredValues::Writer(), false);
    engine::PlayerPrefs::Save();
}

bool StorageData::CheckInternet() const { return Varnel::Dorvalo::ScriptableObjects::DataStorage::CheckInternet(); }

// The key is the stored name and need not match the field: Team1ID lives under "MatchTeamID1".
// Changing a key cuts the field off from values already saved.
void StorageData::VisitMatchSettings(const StoredValues::Visitor& visit) {
    visit("MatchTeamID1", Team1ID);
    visit("MatchTeamID2", Team2ID);
    visit("WorldCupMatchTeamID1", WorldCupMatchTeamID1);
    visit("WorldCupMatchTeamID2", WorldCupMatchTeamID2);
    visit("AsiaCupMatchTeamID1", AsiaCupMatchTeamID1);
    visit("AsiaCupMatchTeamID2", AsiaCupMatchTeamID2);
    visit("MatchType", MatchType);
    visit("PlayerTeamNum", PlayerTeamNum);
    // Gives the keys "Team1Players0" to "Team1Players3", alternating with those of team 2. The
    // index is part of the key, so a larger kPlayerChoices only adds keys.
    for (int i = 0; i < kPlayerChoices; ++i) {
        visit("Team1Players" + std::to_string(i), Team1Players[i]);
        visit("Team2Players" + std::to_string(i), Team2Players[i]);
    }
    visit("PlayerTeamFormation", PlayerTeamFormation);
    visit("Team1Kit", Team1Kit);
    visit("Team2Kit", Team2Kit);
    visit("MatchMaxScore", MatchMaxScore);
    visit("MatchMaxTime", MatchMaxTime);
    visit("BallID", BallID);
    visit("CourtID", CourtID);
    visit("WeatherID", WeatherID);
    visit("FloorID", FloorID);
}

// The levels come world first when saving and Asian first when loading; the brackets are
// interleaved per index, world cup key first.
void StorageData::VisitCupLevelsAndBrackets(const StoredValues::Visitor& visit, bool worldFirst) {
    if (worldFirst) {
        visit("WorldCupLevel", WorldCupLevel);
        visit("AsiaCupLevel", AsiaCupLevel);
    } else {
        visit("AsiaCupLevel", AsiaCupLevel);
        visit("WorldCupLevel", WorldCupLevel);
    }
    // These are views onto the member arrays rather than copies, which is how a reading visitor
    // fills the brackets.
    const KnockoutBracket::Rounds world = WorldCupRounds();
    const KnockoutBracket::Rounds asia = AsiaCupRounds();
    // Rounds count from 1 in the keys and teams from 0: the first entry is "WorldCupTeams1-0", the
    // last "WorldCupTeams4-1". Both cups have rounds of 16, 8, 4 and 2, so the world sizes also
    // index the Asian arrays.
    for (size_t round = 0; round < world.size(); ++round) {
        const std::string stage = std::to_string(round + 1) + "-";
        for (size_t i = 0; i < world[round].size(); ++i) {
            visit("WorldCupTeams" + stage + std::to_string(i), world[round][i]);
            visit("AsiaCupTeams" + stage + std::to_string(i), asia[round][i]);
        }
    }
}

void StorageData::VisitCupFlags(const StoredValues::Visitor& visit) {
    visit("AsiaCupPlayerTeamID", AsiaCupPlayerTeamID);
    visit("WorldCupPlayerTeamID", WorldCupPlayerTeamID);
    // The fields given straight to the visitor are ints; these flags are bools and go through the
    // helper.
    StoredValues::Bool(visit, "PlayedCupMatch", PlayedCupMatch);
    StoredValues::Bool(visit, "IsCupMatch", IsCupMatch);
    StoredValues::Bool(visit, "HaveSavedAsiaCup", HaveSavedAsiaCup);
    StoredValues::Bool(visit, "HaveSavedWorldCup", HaveSavedWorldCup);
    visit("WinCupTeam", WinCupTeam);
}

// The two cup scores come world first when loading and Asian first when saving.
void StorageData::VisitStoreValues(const StoredValues::Visitor& visit, bool worldScoreFirst) {
    visit("NewCoin", NewCoin);
    visit("VideoCountSeen", VideoCountSeen);
    visit("LastDayVideoSeen", LastDayVideoSeen);
    if (worldScoreFirst) {
        visit("WorldCupPlayerTeamScore", WorldCupPlayerTeamScore);
        visit("AsiaCupPlayerTeamScore", AsiaCupPlayerTeamScore);
    } else {
        visit("AsiaCupPlayerTeamScore", AsiaCupPlayerTeamScore);
        visit("WorldCupPlayerTeamScore", WorldCupPlayerTeamScore);
    }
    visit("PlayerScore", PlayerScore);
    visit("GameAdsCounter", GameAdsCounter);
    visit("GameAdsDelay", GameAdsDelay);
}

// The order matters: round index 0 must be the array of sixteen, down to the last two, because the
// stored keys are built from that index.
KnockoutBracket::Rounds StorageData::WorldCupRounds() {
    return {WorldCupTeams1, WorldCupTeams2, WorldCupTeams3, WorldCupTeams4};
}

KnockoutBracket::Rounds StorageData::AsiaCupRounds() {
    return {AsiaCupTeams1, AsiaCupTeams2, AsiaCupTeams3, AsiaCupTeams4};
}

void StorageData::CalculateNextWorldMatch() {
    NextCupMatch(WorldCupLevel, WorldCupRounds(), WorldCupPlayerTeamID, WorldCupMatchTeamID1, WorldCupMatchTeamID2);
}

void StorageData::CalculateNextAsiaMatch() {
    NextCupMatch(AsiaCupLevel, AsiaCupRounds(), AsiaCupPlayerTeamID, AsiaCupMatchTeamID1, AsiaCupMatchTeamID2);
}

void StorageData::CalculateNextWorldLevel() {
    NextCupLevel(WorldCupLevel, WorldCupRounds(), WorldCupPlayerTeamID, kWorldCupGroups, false);
}

void StorageData::CalculateNextAsiaLevel() {
    // Two teams from each of six groups make only 12 of the 16 places in AsiaCupTeams1, while the
    // eight world groups make 16; hence `true` here and `false` there.
    NextCupLevel(AsiaCupLevel, AsiaCupRounds(), AsiaCupPlayerTeamID, kAsiaCupGroups, true);
}
