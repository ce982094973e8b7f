// Command-line match choices.
#include "gameplay/MatchSetup.h"

#include <cmath>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "platform/core/SceneManager.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

constexpr int SquadSize = 11;
// Shirts closer than this (RGB distance, 0..1.73) are hard to tell apart from the camera.
constexpr float ClashDistance = 0.35f;

std::string RangeError(const char* what, int min, int max, int got) {
    return std::string(what) + " must be " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
           std::to_string(got);
}

// Straight-line distance between the two shirt colours; both kit indices must exist. A difference
// of 0.2 in each channel gives about 0.346, just under ClashDistance.
float ShirtDistance(const ScriptableObjects::Team& a, int kitA, const ScriptableObjects::Team& b, int kitB) {
    const auto& x = a.OutfitMaterial[size_t(kitA)].Shirt;
    const auto& y = b.OutfitMaterial[size_t(kitB)].Shirt;
    return std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b));
}

}  // namespace

// Returns the first failure found. The empty catalogue is caught first, since the team range would
// otherwise read "0 to -1". The same team on both sides is accepted.
std::string MatchSetup::Validate(const MatchChoices& c) {
    const int teams = int(ScriptableObjects::Content::Main().m_Teams.size());
    if (teams == 0) return "no team catalogue is loaded";
    if (c.Team1 < 0 || c.Team1 >= teams) return RangeError("team 1", 0, teams - 1, c.Team1);
    if (c.Team2 < 0 || c.Team2 >= teams) return RangeError("team 2", 0, teams - 1, c.Team2);
    if (c.Stadium < MatchChoices::MinStadium || c.Stadium > MatchChoices::MaxStadium)
        return RangeError("stadium", MatchChoices::MinStadium, MatchChoices::MaxStadium, c.Stadium);
    if (c.Minutes < MatchChoices::MinMinutes || c.Minutes > MatchChoices::MaxMinutes)
        return RangeError("minutes", MatchChoices::MinMinutes, MatchChoices::MaxMinutes, c.Minutes);
    // A stadium number within range still needs its scene registered, or there would be nothing to
    // load.
    if (!engine::SceneManager::Exists(SceneName(c.Stadium)))
        return "no scene named \"" + SceneName(c.Stadium) + "\" is registered";
    return "";
}

// Indexes the catalogue unchecked, so both IDs must already have passed Validate.
int MatchSetup::ContrastingKit(int team1, int team2) {
    const auto& teams = ScriptableObjects::Content::Main().m_Teams;
    const auto& home = teams[size_t(team1)];
    const auto& away = teams[size_t(team2)];
    // Without a second away kit there is no alternative, and without a home kit nothing to
    // compare.
    if (away.OutfitMaterial.size() < 2 || home.OutfitMaterial.empty()) return 0;
    if (ShirtDistance(home, 0, away, 0) >= ClashDistance) return 0;
    // The second kit must be strictly farther from the home shirt, though it may still be under
    // ClashDistance. With distances 0.2 and 0.1 the first kit stays.
    return ShirtDistance(home, 0, away, 1) > ShirtDistance(home, 0, away, 0) ? 1 : 0;
}

void MatchSetup::Write(const MatchChoices& c) {
    ScriptableObjects::DataStorage& store = ScriptableObjects::DataStorage::Main();
    store.Team1ID = c.Team1;
    store.Team2ID = c.Team2;
    // The store counts stadiums from zero: stadium 1 is stored as 0.
    store.Field = c.Stadium - 1;
    store.MatchMaxTime = c.Minutes;
    store.MatchType = MatchTypes::Friendly;
    store.TutModeEnabled = false;
    store.PlayerTeamFormation = 0;
    // Emptied first, as the loop appends: a second Write would otherwise leave 22 entries.
    store.PlayerTeamPositions.clear();
    for (int i = 0; i < SquadSize; ++i) store.PlayerTeamPositions.push_back(i);
    store.Team1Kit = 0;
    store.Team2Kit = ContrastingKit(c.Team1, c.Team2);
}

}  // namespace Varnel::Dorvalo::Gameplay
