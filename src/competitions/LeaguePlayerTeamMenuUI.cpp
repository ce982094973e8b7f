// Starting a competition from its club picker.
#include "competitions/LeaguePlayerTeamMenuUI.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "menus/TeamSelectPanel.h"
#include "menus/UIControl.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {

// The chosen club is written into the league first, then the competition is created, then its
// saved flag is set, and one save at the end covers all three. The order matters: for Orvanta, the
// first opponent is worked out from the club ID and from the level that creation resets.
void LeaguePlayerTeamMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    LeagueControl& league = *m_LeagueControl;
    const UIControl& ui = *UIControl::Current();
    // The picker shows a catalogue club; the two national leagues step through their own list
    // of eight, and TeamId gives the catalogue index of the club shown.
    const int club = m_TeamPanel->TeamId();
    UIControl::Panel next = nullptr;
    switch (m_MatchType) {
        case MatchTypes::PersianLeague:
            league.PersianLeague_PlayerTeamID = club;
            league.CreatePersianLeague();
            league.HaveSavedPersianLeague = true;
            next = ui.m_PersianLeagueTableMenuUI;
            break;
        case MatchTypes::PremierLeague:
            league.PremierLeague_PlayerTeamID = club;
            league.CreatePremierLeague();
            league.HaveSavedPremierLeague = true;
            next = ui.m_PremierLeagueTableMenuUI;
            break;
        case MatchTypes::LaLiga:
            league.LaLeague_PlayerTeamID = club;
            league.CreateLaLeague();
            league.HaveSavedLaLeague = true;
            next = ui.m_LaLigaTableMenuUI;
            break;
        case MatchTypes::OrvantaLeague:
            league.OrvantaLeague_PlayerTeamID = club;
            league.CreateOrvantaLeague();
            // Must follow CreateOrvantaLeague, which puts the level back to 0, so this picks the
            // first group opponent. With club 17 in group 1 (IDs 16 to 19), that is club 16.
            league.CalculateNextMatch_OrvantaLeague();
            league.HaveSavedOrvantaLeague = true;
            next = ui.m_OrvantaLeagueGraphMenuUI;
            break;
        // An unlisted match type leaves before the save and the switch, so no store changes and
        // the picker stays up.
        default: return;
    }
    // Every case that gets here has set both the saved flag and the next panel.
    league.SaveBothStores();
    UIControl::Switch(gameObject(), next);
}

void LeaguePlayerTeamMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI);
}

}  // namespace Varnel::Dorvalo::UI
