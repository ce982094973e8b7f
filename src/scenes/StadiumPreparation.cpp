// Pictures painted ahead of a match.
#include "scenes/StadiumPreparation.h"

#include "data/Content.h"
#include "data/DataStorage.h"
#include "presentation/GeneralHelper.h"

namespace Varnel::Dorvalo {
namespace {

// The shirt the footballer's card paints him in: his team's chosen kit.
ScriptableObjects::ColorRGBA Shirt(const ScriptableObjects::Team& team, int kit) {
    // The returned colour is a copy, so a caller can keep it after the reference to the kit list
    // has gone.
    const auto& kits = team.OutfitMaterial;
    // A negative kit becomes a huge size_t and fails the same test as one past the end, so both
    // give plain white.
    return size_t(kit) < kits.size() ? kits[size_t(kit)].Shirt : ScriptableObjects::ColorRGBA{1, 1, 1, 1};
}

// Queues the badge, then one portrait per player: a squad of 11 adds 12 steps. Nothing is painted
// until a step runs. Steps refer to the team and players in place, so that list must not change
// before the last one has run.
void AddTeam(std::vector<std::function<void()>>& steps, const ScriptableObjects::Team& team, int kit) {
    steps.push_back([&team] { GeneralHelper::TeamFlag(team); });
    const ScriptableObjects::ColorRGBA shirt = Shirt(team, kit);
    for (const ScriptableObjects::Player& player : team.Players)
        steps.push_back([&player, shirt] { GeneralHelper::PlayerPortrait(player, shirt); });
}

}  // namespace

std::vector<std::function<void()>> StadiumPreparation::Steps() {
    const ScriptableObjects::Content& content = ScriptableObjects::Content::Main();
    const ScriptableObjects::DataStorage& store = ScriptableObjects::DataStorage::Main();
    std::vector<std::function<void()>> steps;
    // An ID outside the team list gives null, and that side simply adds no steps.
    const auto team = [&](int id) -> const ScriptableObjects::Team* {
        return id >= 0 && id < int(content.m_Teams.size()) ? &content.m_Teams[size_t(id)] : nullptr;
    };
    if (const auto* team1 = team(store.Team1ID)) AddTeam(steps, *team1, store.Team1Kit);
    if (const auto* team2 = team(store.Team2ID)) AddTeam(steps, *team2, store.Team2Kit);
    return steps;
}

}  // namespace Varnel::Dorvalo
