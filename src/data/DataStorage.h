// The progress store: the user's lasting progress and the settings of the next match. One
// instance lives for the whole run; the kept values survive restarts in the preference store.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Varnel::Dorvalo::ScriptableObjects {

class DataStorage {
public:
    static constexpr int MaxBall = 12;   // balls 0..12
    static constexpr int MaxField = 6;   // pitches 0..6
    static constexpr int MaxKit = 1;     // first kit 0, second kit 1

    // Fields marked "kept" are written by SaveData; the others live in memory only.
    bool m_PlayerCommented = false;  // kept: accepted the rate prompt
    int m_FirstTimeInGame = 0;       // kept: 1 once the main menu has been shown
    int VideoCountSeen = 0;
    int LastDayVideoSeen = 0;  // day of the year
    int Team1ID = 0;           // the human's team in the next match
    int Team2ID = 0;
    int Team1Kit = 0;  // kept
    int Team2Kit = 0;  // kept
    int PlayerTeamFormation = 0;
    std::vector<int> PlayerTeamPositions;  // squad order chosen on the squad screen
    bool PlayedCupMatch = false;           // return to the competition's screen
    int MatchType = 0;                     // see MatchTypes.h
    bool TutModeEnabled = false;
    int MatchMaxTime = 3;           // minutes
    int LastDailyMatch_Year = 0;    // kept: day of the year (1..366) the daily match was played
    int DailyMatch_Year = 0;        // today's day of the year
    int DailyMatch = 0;             // today's calendar entry: day of the month modulo 30
    int CameraDistance = 4;         // tenths, 0..10
    int CameraAngle = 4;
    int CameraMovement = 4;
    int Coin = 0;                       // kept
    int Ball = 0;                       // kept, 0..MaxBall
    int Field = 0;                      // kept, 0..MaxField
    bool m_CheckPrivacyPolicy = false;  // kept
    bool MuteMusic = false;             // kept

    // Writes every kept value, then flushes the preference store.
    void SaveData();
    // Puts every kept value into the preference store without flushing it, so that another
    // store's values can join the same save (LeagueControl::SaveBothStores).
    void SetKeptValues() const;
    // Reads the kept values back; absent keys read as 0, booleans are true only for 1. A Ball,
    // Field or kit outside its range (a damaged store) is clamped into range with a log line.
    void LoadData();
    // Coins back to 0, saved at once.
    void ResetDate();
    // The device can reach a network (carrier data or a local network).
    static bool CheckInternet();

    // The kept values in the order SaveData writes them and LoadData reads them; the
    // preference store is the usual source and sink.
    using IntSink = std::function<void(const std::string& key, int value)>;
    using IntSource = std::function<int(const std::string& key)>;
    void WriteKeptValues(const IntSink& write) const;
    void ReadKeptValues(const IntSource& read);

    // The instance the game shares (m_DataStorage).
    static DataStorage& Main();
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
