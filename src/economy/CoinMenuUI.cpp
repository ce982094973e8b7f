// Coin screen and coin-received notice.
#include "economy/CoinMenuUI.h"

#include "data/DataStorage.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlatformInfo.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::Economy {

// Handles the coin offer, where only pack 0 does anything: off touch platforms it goes straight to
// SeenVideo, which shows the notice, adds VideoCoins and saves, while on touch it pays nothing and
// only opens the no-connection screen when the internet check fails.
void CoinMenuUI::BtnCoinPack(int pack) {
    if (pack != 0) return;
    if (!engine::PlatformInfo::IsTouch()) {
        SeenVideo();
        return;
    }
    if (!ScriptableObjects::DataStorage::CheckInternet() && m_NoInternetConnectionMenuUI)
        m_NoInternetConnectionMenuUI->SetActive(true);
}

// Saved at once: a program killed after the notice keeps the coins.
void CoinMenuUI::SeenVideo() {
    if (m_CoinReceiveMenuUI) m_CoinReceiveMenuUI->SetActive(true);
    if (!m_DataStorage) return;
    m_DataStorage->Coin += VideoCoins;
    m_DataStorage->SaveData();
}

void CoinMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    gameObject()->SetActive(false);
}

// Only hides the two screens; paying is left to whatever opened the notice.
void CoinReceiveMenuUI::Yes() {
    if (m_CoinMenuUI) m_CoinMenuUI->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Varnel::Dorvalo::Economy
