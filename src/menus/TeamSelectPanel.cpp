// Team stepping by kind of match.
#include "menus/TeamSelectPanel.h"

#include <algorithm>
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

// Steps a picker through the teams that suit the current kind of match and shows the one it stands
// on. TeamNum is the shared state: a catalogue index for most kinds, but a position in a filtered
// list for the two national leagues, so TeamId has to translate it before the catalogue is read.
// Start builds that list and picks the first team; the buttons then go through Step and
// UpdateItem, while Update keeps the counter text in line with TeamNum.
bool IsNationalLeague(int type) { return type == MatchTypes::PremierLeague || type == MatchTypes::LaLiga; }

}  // namespace

void TeamSelectPanel::Start() {
    const int type = m_DataStorage->MatchType;
    if (type == MatchTypes::Friendly || type == MatchTypes::PersianLeague) {
        TeamNum = MinPersianTeam;
    } else if (type == MatchTypes::OrvantaLeague) {
        TeamNum = MinOrvantaTeam;
    } else if (IsNationalLeague(type)) {
        std::vector<int>& list = type == MatchTypes::PremierLeague ? m_PremierLeagueTeams : m_LaligaLeagueTeams;
        // Emptied first so that a repeated Start does not list a team twice.
        list.clear();
        for (int i = 0; i < int(m_Contents->m_Teams.size()); ++i) {
            const ScriptableObjects::Team& team = m_Contents->m_Teams[size_t(i)];
            if (type == MatchTypes::PremierLeague ? team.PremierLeague : team.LaLiga) list.push_back(i);
        }
        TeamNum = 0;
    } else {
        return;
    }
    const Range range = StepRange();
    // With the default ranges and an offset of 1, an Orvanta league picker opens on 18 instead of
    // 17; an offset past the end stops at the last team.
    if (range.valid()) TeamNum = std::min(TeamNum + StartOffset, range.hi);
    UpdateItem();
}

TeamSelectPanel::Range TeamSelectPanel::StepRange() const {
    switch (m_DataStorage->MatchType) {
        case MatchTypes::Friendly: return {MinPersianTeam, MaxNewTeam};
        case MatchTypes::OrvantaLeague: return {MinOrvantaTeam, MaxOrvantaTeam};
        case MatchTypes::PersianLeague: return {MinPersianTeam, MaxPersianTeam};
        case MatchTypes::PremierLeague:
        case MatchTypes::LaLiga: return {0, NationalLeagueTeams - 1};
        default: return {0, -1};
    }
}

// Wraps at both ends: in the range 17 to 48, right from 48 gives 17 and left from 17 gives 48. The
// clamp pulls in a number from outside the range, so right from 5 gives 17.
void TeamSelectPanel::Step(int direction) {
    const Range r = StepRange();
    if (!r.valid()) return;
    if (direction > 0)
        TeamNum = TeamNum >= r.hi ? r.lo : std::clamp(TeamNum + 1, r.lo, r.hi);
    else
        TeamNum = TeamNum <= r.lo ? r.hi : std::clamp(TeamNum - 1, r.lo, r.hi);
}

void TeamSelectPanel::BtnRight() {
    SoundGallery::PlaySound("Click1");
    Step(+1);
    UpdateItem();
}

void TeamSelectPanel::BtnLeft() {
    SoundGallery::PlaySound("Click1");
    Step(-1);
    UpdateItem();
}

// In a national league a position outside the list, including any position while the list is still
// empty, gives -1. CurrentTeam turns that into null and UpdateItem then leaves the picker as it
// is.
int TeamSelectPanel::TeamId() const {
    const int type = m_DataStorage->MatchType;
    if (IsNationalLeague(type)) {
        const std::vector<int>& list = type == MatchTypes::PremierLeague ? m_PremierLeagueTeams : m_LaligaLeagueTeams;
        return TeamNum >= 0 && TeamNum < int(list.size()) ? list[size_t(TeamNum)] : -1;
    }
    return TeamNum;
}

const ScriptableObjects::Team* TeamSelectPanel::CurrentTeam() const {
    const int id = TeamId();
    return id >= 0 && id < int(m_Contents->m_Teams.size()) ? &m_Contents->m_Teams[size_t(id)] : nullptr;
}

void TeamSelectPanel::UpdateItem() {
    const ScriptableObjects::Team* team = CurrentTeam();
    if (!team) return;
    if (TeamTitle) TeamTitle->SetText(Localization::LocalName(team->Name, team->FarsiName));
    if (TeamIcon) TeamIcon->sprite = GeneralHelper::TeamFlag(*team);
}

// The counter is rewritten only when the team changes, so an idle frame builds no string.
void TeamSelectPanel::Update() {
    if (!TeamCountText || TeamNum == countShown_) return;
    const Range r = StepRange();
    if (!r.valid()) return;
    countShown_ = TeamNum;
    // Counts from one within the range: TeamNum 20 in 17 to 48 reads "4 / 32".
    TeamCountText->SetText(std::to_string(TeamNum - r.lo + 1) + " / " + std::to_string(r.hi - r.lo + 1));
}

}  // namespace Varnel::Dorvalo::UI
