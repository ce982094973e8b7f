// The older match-settings store: next-match settings and the world and Asian cups, kept in the
// preference store under its own keys. Nothing in the current menus reads it.
#pragma once
#include <array>

#include "competitions/KnockoutBracket.h"
#include "competitions/StoredValues.h"
#include "platform/core/Component.h"

class StorageData : public engine::Component {
public:
    static constexpr int kPlayerChoices = 4;

    int NewCoin = 0;
    int VideoCountSeen = 0;
    int LastDayVideoSeen = 0;
    int PlayerScore = 0;
    int PlayerTeamNum = 1;
    int Team1ID = 0;
    int Team2ID = 0;
    int Team1Kit = 0;
    int Team2Kit = 0;
    int Team2Control = 1;
    std::array<int, kPlayerChoices> Team1Players{};
    std::array<int, kPlayerChoices> Team2Players{};
    int PlayerTeamFormation = 0;
    bool PlayedCupMatch = false;
    bool IsCupMatch = false;
    bool HaveSavedAsiaCup = false;
    bool HaveSavedWorldCup = false;
    int WorldCupPlayerTeamID = 0;
    int AsiaCupPlayerTeamID = 0;
    int AsiaCupLevel = 0;
    int WorldCupLevel = 0;
    int MatchType = 0;
    int WinCupTeam = 0;
    int WorldCupPlayerTeamScore = 0;
    int AsiaCupPlayerTeamScore = 0;
    std::array<int, 16> WorldCupTeams1{};
    std::array<int, 8> WorldCupTeams2{};
    std::array<int, 4> WorldCupTeams3{};
    std::array<int, 2> WorldCupTeams4{};
    std::array<int, 16> AsiaCupTeams1{};
    std::array<int, 8> AsiaCupTeams2{};
    std::array<int, 4> AsiaCupTeams3{};
    std::array<int, 2> AsiaCupTeams4{};
    int AsiaCupMatchTeamID1 = 0;
    int AsiaCupMatchTeamID2 = 0;
    int WorldCupMatchTeamID1 = 0;
    int WorldCupMatchTeamID2 = 0;
    int BallID = 0;
    int CourtID = 0;
    int FloorID = 0;
    int WeatherID = 0;
    int MatchMaxTime = 3;
    int MatchMaxScore = 0;
    int DifficultyLevel = 0;
    int CameraDistance = 4;
    int CameraAngle = 4;
    int CameraMovement = 4;
    int GameAdsCounter = 0;
    int GameAdsDelay = 0;

    static inline StorageData* MainStorageData = nullptr;  // the most recently created instance

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadMatchData();
    void LoadStoreData();
    void SaveMatchData();  // then flushes the store
    void SaveData();       // then flushes the store
    static int BoolToInt(bool b) { return b ? 1 : 0; }
    bool CheckInternet() const;

    // The human's next knockout match and the draw of the next round; neither saves.
    void CalculateNextWorldMatch();
    void CalculateNextAsiaMatch();
    void CalculateNextWorldLevel();
    void CalculateNextAsiaLevel();

private:
    Varnel::Dorvalo::KnockoutBracket::Rounds WorldCupRounds();
    Varnel::Dorvalo::KnockoutBracket::Rounds AsiaCupRounds();
    void VisitCupLevelsAndBrackets(const Varnel::Dorvalo::StoredValues::Visitor& visit, bool worldFirst);
    void VisitMatchSettings(const Varnel::Dorvalo::StoredValues::Visitor& visit);
    void VisitCupFlags(const Varnel::Dorvalo::StoredValues::Visitor& visit);
    void VisitStoreValues(const Varnel::Dorvalo::StoredValues::Visitor& visit, bool worldScoreFirst);
};
