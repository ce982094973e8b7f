// Progress store: kept values through the preference store under fixed keys.
#include "data/DataStorage.h"

#include "data/Content.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/NetworkReachability.h"

namespace Varnel::Dorvalo::ScriptableObjects {
namespace {
// Moves the kept fields of DataStorage to and from PlayerPrefs as whole numbers. WriteKeptValues
// and ReadKeptValues hold the keys and take the sink or source as a function; SetKeptValues and
// LoadData supply the PlayerPrefs one. A new kept field needs a line in both, under the same key.
static_assert(DataStorage::MaxBall == Content::BallCount - 1);
// If the catalogue grows without its limit, the build stops here; otherwise ClampStored would turn
// the new last item into the one before it.
static_assert(DataStorage::MaxField == Content::FieldCount - 1);

int ToStored(bool value) { return value ? 1 : 0; }

// Screens and the match index the catalogue with these values without checking them.
int ClampStored(const std::string& key, int value, int max) {
    if (value >= 0 && value <= max) return value;
    // The nearer bound wins: with a max of 12, a stored 15 becomes 12 and a stored -3 becomes 0.
    const int clamped = value < 0 ? 0 : max;
    engine::Debug::LogError("Stored \"" + key + "\" was " + std::to_string(value) + ", outside 0.." +
                            std::to_string(max) + "; using " + std::to_string(clamped));
    return clamped;
}
}  // namespace

void DataStorage::WriteKeptValues(const IntSink& write) const {
    write("m_PlayerCommented", ToStored(m_PlayerCommented));
    write("m_CheckPrivacyPolicy", ToStored(m_CheckPrivacyPolicy));
    write("m_FirstTimeInGame", m_FirstTimeInGame);
    write("Coin", Coin);
    write("Ball", Ball);
    write("Field", Field);
    write("Team1Kit", Team1Kit);
    write("Team2Kit", Team2Kit);
    write("LastDailyMatch_Year", LastDailyMatch_Year);
    write("MuteMusic", ToStored(MuteMusic));
}

// Not the write order: the privacy flag is read last.
void DataStorage::ReadKeptValues(const IntSource& read) {
    m_PlayerCommented = read("m_PlayerCommented") == 1;
    m_FirstTimeInGame = read("m_FirstTimeInGame");
    Coin = read("Coin");
    Ball = ClampStored("Ball", read("Ball"), MaxBall);
    Field = ClampStored("Field", read("Field"), MaxField);
    Team1Kit = ClampStored("Team1Kit", read("Team1Kit"), MaxKit);
    Team2Kit = ClampStored("Team2Kit", read("Team2Kit"), MaxKit);
    LastDailyMatch_Year = read("LastDailyMatch_Year");
    MuteMusic = read("MuteMusic") == 1;
    m_CheckPrivacyPolicy = read("m_CheckPrivacyPolicy") == 1;
}

void DataStorage::SetKeptValues() const {
    WriteKeptValues([](const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); });
}

void DataStorage::SaveData() {
    SetKeptValues();
    engine::PlayerPrefs::Save();
}

void DataStorage::LoadData() {
    ReadKeptValues([](const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0); });
}

void DataStorage::ResetDate() {
    Coin = 0;
    // This writes all the kept values as they stand in memory, not just Coin, so LoadData must
    // have run before.
    SaveData();
}

bool DataStorage::CheckInternet() { return engine::NetworkReachability::IsReachable(); }

DataStorage& DataStorage::Main() {
    // Built on the first call with the defaults of the header; stored progress arrives only with
    // LoadData.
    static DataStorage storage;
    return storage;
}

}  // namespace Varnel::Dorvalo::ScriptableObjects
