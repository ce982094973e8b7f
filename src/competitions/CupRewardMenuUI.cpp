// Reward screen pictures and the reward.
#include "competitions/CupRewardMenuUI.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {
// A null object is skipped, and activeSelf is compared first so that Update, which calls this
// every frame, only calls SetActive on a real change.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// Chosen afresh each frame, so the pictures follow MatchType even if it changes while the screen
// is showing.
void CupRewardMenuUI::Update() {
    int background = -1;
    bool orvanta = false, cup = false;
    switch (m_DataStorage->MatchType) {
        case MatchTypes::OrvantaLeague: background = 0, orvanta = true; break;
        case MatchTypes::PersianLeague: background = 1, cup = true; break;
        case MatchTypes::PremierLeague: background = 2; break;
        case MatchTypes::LaLiga: background = 3; break;
        // Leaving here keeps the pictures as they were, and background never reaches the array
        // index as -1.
        default: return;
    }
    if (m_BackgroundField) m_BackgroundField->sprite = m_Backgrounds[background];
    SetShown(m_OrvantaLeague, orvanta);
    SetShown(m_Cup, cup);
}

// One reward per showing: the screen hides itself, and a second press before it does is ignored.
void CupRewardMenuUI::BtnContinue() {
    if (m_RecieveReward) return;
    SoundGallery::PlaySound("Click");
    m_LeagueControl->CloseCompetition(m_DataStorage->MatchType);
    m_DataStorage->Coin += RewardCoins;
    // The closed competition and the added coins go out in the same save, so a restart cannot find
    // the reward paid and the competition still open.
    m_LeagueControl->SaveBothStores();
    m_RecieveReward = true;
    gameObject()->SetActive(false);
    SetShown(m_MainMenuUI, true);
    SetShown(m_CoinReceiveMenuUI, true);
}

}  // namespace Varnel::Dorvalo::UI
