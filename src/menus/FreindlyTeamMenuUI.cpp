// Friendly chooser handlers.
#include "menus/FreindlyTeamMenuUI.h"

#include "data/DataStorage.h"
#include "menus/TeamSelectPanel.h"
#include "menus/UIControl.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {

// Stores the two picked teams and moves between screens. Both Next and Back write the picks before
// they switch, so the following screen already finds them in the store; opening the coin screen
// writes nothing.
void FreindlyTeamMenuUI::WriteTeams() {
    m_DataStorage->Team1ID = m_TeamPanels[0]->TeamNum;
    m_DataStorage->Team2ID = m_TeamPanels[1]->TeamNum;
}

void FreindlyTeamMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    WriteTeams();
    UIControl::Switch(gameObject(), UIControl::Current()->m_MatchItemsMenuUI);
}

void FreindlyTeamMenuUI::BtnBack() {
    WriteTeams();
    UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI);
}

void FreindlyTeamMenuUI::BtnAddCoin() { UIControl::Show(UIControl::Current()->m_CoinMenuUI); }

}  // namespace Varnel::Dorvalo::UI
