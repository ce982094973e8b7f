// Orvanta League screen: group view, bracket, next match and actions.
#include "competitions/OrvantaLeagueGraphMenuUI.h"

#include <charconv>
#include <string>

#include "competitions/KnockoutBracket.h"
#include "competitions/LeagueControl.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/ScreenTexts.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {
// Draws the cup screen by polling: Update compares the league's level with shownLevel_ and, when
// they differ, refills the next-match panel and either the group view or the bracket. Everything
// shown is read from LeagueControl; the catalogue supplies names and flags by club ID. The buttons
// write their choice to the shared DataStorage or LeagueControl first and then swap this screen
// for another one. Both of those pointers must be set before Update runs, as it uses them
// unchecked. OverLevel is the first level past the final, where the run has ended.
constexpr int OverLevel = KnockoutBracket::kFinalLevel + 1;

// Skips a null object, and calls SetActive only when the state really changes.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The marker takes the picture's place in the same parent's frame.
void PlaceOver(engine::RectTransform* marker, const engine::Image* picture) {
    // With no marker or no picture the marker stays where it was.
    if (!marker || !picture) return;
    const auto* target = picture->gameObject()->GetComponent<engine::RectTransform>();
    // Anchors and anchored position are measured in the parent's frame, so they can be copied as
    // they are; the marker's own size is not touched.
    marker->anchorMin = target->anchorMin;
    marker->anchorMax = target->anchorMax;
    marker->anchoredPosition = target->anchoredPosition;
}
}  // namespace

void OrvantaLeagueGraphMenuUI::Update() {
    const LeagueControl& league = *m_LeagueControl;
    const int level = league.OrvantaLeague_Level;
    // Runs before the level test below, so the points are rewritten on each Update and not just on
    // a new level. Under another match type the label keeps its last text.
    if (m_DataStorage->MatchType == MatchTypes::OrvantaLeague && PlayerTeamScoreText) {
        // Twelve characters hold the longest 32-bit number, a minus sign and ten digits, so the
        // conversion cannot run out of room. No terminator is written; end gives the length.
        char digits[12];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, league.OrvantaLeague_PlayerTeamScore);
        PlayerTeamScoreText->SetText(std::string_view(digits, size_t(end - digits)));
    }
    // OnEnable sets shownLevel_ to -1, which forces a refill when the screen comes back. While it
    // stays open, a new opponent at the same level does not trigger one.
    if (level == shownLevel_) return;
    shownLevel_ = level;
    engine::Debug::Log("game number:" + std::to_string(level));
    ShowNextMatch(level < OverLevel);
    if (NextButtonText) ScreenTexts::SetTextId(NextButtonText, level < OverLevel ? "PLAY" : "CONTINUE");
    if (level < KnockoutBracket::kLastSixteenLevel)
        ShowGroups();
    else
        ShowBracket();
}

// Shows a club's flag, or hides the picture for an ID outside the catalogue. The bracket relies on
// this by passing -1 to blank a slot.
void OrvantaLeagueGraphMenuUI::ShowFlag(engine::Image* picture, int club) const {
    if (!picture) return;
    const auto& teams = m_Contents->m_Teams;
    const bool known = club >= 0 && club < int(teams.size());
    picture->sprite = known ? GeneralHelper::TeamFlag(teams[size_t(club)]) : nullptr;
    picture->SetEnabled(known);  // an empty slot of the bracket shows nothing
}

// Needs a running cup and an opponent to show the panel; the names and flags are left untouched
// otherwise.
void OrvantaLeagueGraphMenuUI::ShowNextMatch(bool running) {
    const LeagueControl& league = *m_LeagueControl;
    // A club with no opponent (-1: not in the bracket) has no next match to show.
    const bool shown = running && league.OrvantaLeague_TeamID2 >= 0;
    SetShown(NextMatchPanel, shown);
    // Depends on running alone, so a run without an opponent can still be restarted.
    SetShown(NewLeagueButton, running);
    if (!shown) return;
    // The human's club goes left, the opponent right. Both IDs index m_Teams directly below, so
    // they must lie inside the catalogue.
    const int clubs[2] = {league.OrvantaLeague_PlayerTeamID, league.OrvantaLeague_TeamID2};
    for (int i = 0; i < 2; ++i) {
        const ScriptableObjects::Team& team = m_Contents->m_Teams[size_t(clubs[i])];
        ShowFlag(TeamLogos[i], clubs[i]);
        if (TeamNames[i]) TeamNames[i]->SetText(Localization::LocalName(team.Name, team.FarsiName));
    }
}

void OrvantaLeagueGraphMenuUI::ShowGroups() {
    SetShown(GroupScorePanel, true);
    SetShown(ChartPanel, false);
    for (int i = 0; i < GroupClubs; ++i) ShowFlag(GroupTeamFlag[i], FirstClub + i);
    // Club 23 gives slot 7, which with four clubs to a group lies in panel 7 / 4 = 1. A club
    // outside 16..47 has no slot, and the marker is left alone.
    const int slot = m_LeagueControl->OrvantaLeague_PlayerTeamID - FirstClub;
    if (!GroupPlayerTeam || slot < 0 || slot >= GroupClubs) return;
    // The marker must move under the group's panel before PlaceOver copies the flag's position,
    // because that position only holds within the same parent.
    if (engine::GameObject* group = GroupPanels[slot / KnockoutBracket::kGroupSize])
        GroupPlayerTeam->transform()->SetParent(group->transform(), false);
    GroupPlayerTeam->transform()->SetAsFirstSibling();  // beneath the flags
    PlaceOver(GroupPlayerTeam, GroupTeamFlag[slot]);
}

// Each round fills its pictures once the human has reached it; the marker follows the human's
// club to the furthest round it appears in.
void OrvantaLeagueGraphMenuUI::ShowBracket() {
    const LeagueControl& league = *m_LeagueControl;
    const int level = league.OrvantaLeague_Level;
    const int player = league.OrvantaLeague_PlayerTeamID;
    SetShown(GroupScorePanel, false);
    SetShown(ChartPanel, true);
    // Writes one round into consecutive slots from first on. A later call moves the marker again,
    // so the rounds must be filled from the earliest to the latest for it to end on the furthest
    // one.
    const auto fill = [&](int first, const auto& round) {
        for (size_t m = 0; m < round.size(); ++m) {
            ShowFlag(ChartTeamFlags[size_t(first) + m], round[m]);
            if (round[m] == player) PlaceOver(ChartPlayerTeam, ChartTeamFlags[size_t(first) + m]);
        }
    };
    // Blanks the slots of a round not yet reached, so pictures from an earlier run do not linger.
    const auto clear = [&](int first, int count) {
        for (int m = 0; m < count; ++m) ShowFlag(ChartTeamFlags[size_t(first + m)], -1);
    };
    fill(0, league.OrvantaLeague_Teams1);
    // The offsets follow from the round sizes: 16, then 16 + 8 = 24, then 24 + 4 = 28. At level 5
    // slots 0..27 are filled and 28 and 29 are blanked.
    level > 3 ? fill(16, league.OrvantaLeague_Teams2) : clear(16, 8);
    level > 4 ? fill(24, league.OrvantaLeague_Teams3) : clear(24, 4);
    level > 5 ? fill(28, league.OrvantaLeague_Teams4) : clear(28, 2);
    if (level > KnockoutBracket::kFinalLevel) {
        ShowFlag(ChartTeamFlags[30], player);
        PlaceOver(ChartPlayerTeam, ChartTeamFlags[30]);
    } else {
        ShowFlag(ChartTeamFlags[30], -1);
    }
}

// Goes on to the match setup while the cup runs, and to the elimination or reward screen once the
// level has passed the final.
void OrvantaLeagueGraphMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    LeagueControl& league = *m_LeagueControl;
    // Set for a finished run too: the exit of the elimination screen does nothing unless MatchType
    // names a league.
    m_DataStorage->MatchType = MatchTypes::OrvantaLeague;
    if (league.OrvantaLeague_Level <= KnockoutBracket::kFinalLevel) {
        if (league.OrvantaLeague_TeamID2 < 0) return;  // no opponent: nothing to play
        m_DataStorage->Team1ID = league.OrvantaLeague_TeamID1;
        m_DataStorage->Team2ID = league.OrvantaLeague_TeamID2;
        ShowInstead(m_MatchItemsMenuUI);
        return;
    }
    ShowInstead(league.OrvantaLeague_Eliminated ? m_OrvantaLeagueEliminateMenuUI : m_CupRewardMenuUI);
}

// Drops the saved-run flag and stores that at once, then returns to the menu; the run's other
// values are not cleared here.
void OrvantaLeagueGraphMenuUI::BtnResetCup() {
    SoundGallery::PlaySound("Click");
    m_LeagueControl->HaveSavedOrvantaLeague = false;
    m_LeagueControl->SaveBothStores();
    ShowInstead(m_MainMenuUI);
}

void OrvantaLeagueGraphMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    ShowInstead(m_MainMenuUI);
}

// Hides this screen before showing the next; a null next just hides this one.
void OrvantaLeagueGraphMenuUI::ShowInstead(engine::GameObject* next) {
    gameObject()->SetActive(false);
    SetShown(next, true);
}

}  // namespace Varnel::Dorvalo::UI
