// Competition chooser handlers.
#include "menus/LeagueSelectPanel.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "menus/UIControl.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

// A competition is entered through its team picker and comes back to its table (or bracket).
bool Reachable(UIControl::Panel table, UIControl::Panel picker) { return table && picker; }

// Offers the competitions whose screens exist and routes a press to the right one. Start hides the
// buttons that lead nowhere, and each competition handler reads whether a season is saved, brings
// that season up to date and passes both possible screens to OpenCompetition. The chosen match
// type goes to the shared progress store, where later screens read it.
void ShowIf(engine::GameObject* button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

// Static, so the main menu can ask without having this panel. The pairs must stay the same as
// those in Start, or the menu could offer a chooser with no buttons, or hide one that has some.
bool LeagueSelectPanel::AnyCompetitionReachable() {
    const UIControl& ui = *UIControl::Current();
    return Reachable(ui.m_PersianLeagueTableMenuUI, ui.m_PersianLeaguesPlayerTeamMenuUI) ||
           Reachable(ui.m_OrvantaLeagueGraphMenuUI, ui.m_OrvantaLeaguesPlayerTeamMenuUI) ||
           Reachable(ui.m_PremierLeagueTableMenuUI, ui.m_PremierLeaguePlayerTeamMenuUI) ||
           Reachable(ui.m_LaLigaTableMenuUI, ui.m_LaLigaPlayerTeamMenuUI);
}

void LeagueSelectPanel::Start() {
    const UIControl& ui = *UIControl::Current();
    ShowIf(m_PersianLeagueButton, Reachable(ui.m_PersianLeagueTableMenuUI, ui.m_PersianLeaguesPlayerTeamMenuUI));
    ShowIf(m_OrvantaLeagueButton, Reachable(ui.m_OrvantaLeagueGraphMenuUI, ui.m_OrvantaLeaguesPlayerTeamMenuUI));
    ShowIf(m_PremierLeagueButton, Reachable(ui.m_PremierLeagueTableMenuUI, ui.m_PremierLeaguePlayerTeamMenuUI));
    ShowIf(m_LaLeagueButton, Reachable(ui.m_LaLigaTableMenuUI, ui.m_LaLigaPlayerTeamMenuUI));
    ShowIf(m_AddCoinButton, ui.m_CoinMenuUI != nullptr);
}

void LeagueSelectPanel::BtnBack() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI);
}

// The match type is stored before the switch because the match items screen and the main menu use
// it to find the way back. A saved season opens `table`, a new one opens `picker`.
void LeagueSelectPanel::OpenCompetition(int matchType, bool saved, engine::GameObject* table,
                                        engine::GameObject* picker) {
    SoundGallery::PlaySound("Click");
    m_DataStorage->MatchType = matchType;
    UIControl::Switch(gameObject(), saved ? table : picker);
}

void LeagueSelectPanel::BtnPersianLeague() {
    const UIControl& ui = *UIControl::Current();
    const bool saved = m_LeagueControl->HaveSavedPersianLeague;
    // The table is sorted before it opens, and only for a saved season; a new one goes to the team
    // picker first.
    if (saved) m_LeagueControl->SortTeams_PersianLeague();
    OpenCompetition(MatchTypes::PersianLeague, saved, ui.m_PersianLeagueTableMenuUI, ui.m_PersianLeaguesPlayerTeamMenuUI);
}

void LeagueSelectPanel::BtnOrvantaLeague() {
    const UIControl& ui = *UIControl::Current();
    const bool saved = m_LeagueControl->HaveSavedOrvantaLeague;
    // The Orvanta competition is a bracket, so its next match is worked out here instead of
    // sorting a table.
    if (saved) m_LeagueControl->CalculateNextMatch_OrvantaLeague();
    OpenCompetition(MatchTypes::OrvantaLeague, saved, ui.m_OrvantaLeagueGraphMenuUI, ui.m_OrvantaLeaguesPlayerTeamMenuUI);
}

void LeagueSelectPanel::BtnPremierLeague() {
    const UIControl& ui = *UIControl::Current();
    const bool saved = m_LeagueControl->HaveSavedPremierLeague;
    if (saved) m_LeagueControl->SortTeams_PremierLeague();
    engine::Debug::Log(saved ? "firstclicked" : "secondclicked");
    OpenCompetition(MatchTypes::PremierLeague, saved, ui.m_PremierLeagueTableMenuUI, ui.m_PremierLeaguePlayerTeamMenuUI);
}

void LeagueSelectPanel::BtnLaLeague() {
    const UIControl& ui = *UIControl::Current();
    const bool saved = m_LeagueControl->HaveSavedLaLeague;
    if (saved) m_LeagueControl->SortTeams_LaLeague();
    engine::Debug::Log(saved ? "firstclicked" : "secondclicked");
    OpenCompetition(MatchTypes::LaLiga, saved, ui.m_LaLigaTableMenuUI, ui.m_LaLigaPlayerTeamMenuUI);
}

void LeagueSelectPanel::BtnAddCoin() { UIControl::Show(UIControl::Current()->m_CoinMenuUI); }

}  // namespace Varnel::Dorvalo::UI
