// The rewarded-video control: finds its video object, asks it for videos, grants its reward.
#include "economy/RewardedAdsButton.h"

#include "data/DataStorage.h"
#include "data/RewardData.h"
#include "economy/YodoVideoObject.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/ExteraTimeMenuUI.h"
#include "presentation/ScreenTexts.h"
#include "services/YodoControl.h"

namespace Varnel::Dorvalo::Economy {

// Links a button to a shared video object and pays out when that object reports a finished video.
// Start looks the object up by name and registers HandleReward under this control's address; a
// click then passes the same address as the asker, which is how the reward finds its way back
// here. Without a video object, clicks and updates do nothing.
void RewardedAdsButton::Start() {
    Services::YodoControl* ads = Services::YodoControl::m_Current;
    m_TargetVideoObj = ads ? ads->VideoObject(m_VideoObjectName) : nullptr;
    if (!m_TargetVideoObj) {
        engine::Debug::LogError("RewardedAdsButton: no video object named \"" + m_VideoObjectName + "\"");
        return;
    }
    m_TargetVideoObj->AddRewardHandler(this, [this] { HandleReward(); });
}

// Nothing is reset when the request ends: the label stays "Watch Ad" once asked.
void RewardedAdsButton::Update() {
    if (!m_TargetVideoObj || !m_TargetVideoObj->m_AdRequested) return;
    if (m_TextLoading) UI::ScreenTexts::SetTextId(m_TextLoading, "WATCH_AD");
    if (m_ImgVideo && !m_ImgVideo->gameObject()->activeSelf()) m_ImgVideo->gameObject()->SetActive(true);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->interactable = true;
}

void RewardedAdsButton::OnClick() { RequestVideo(); }

void RewardedAdsButton::RequestVideo() {
    if (m_TargetVideoObj) m_TargetVideoObj->LoadRewardedVideoAd(this);
}

void RewardedAdsButton::HandleReward() {
    // Without reward data nothing is granted or saved.
    if (!m_Reward) return;
    if (m_Reward->m_Type == "coin") {
        if (m_CoinReceiveMenuUI) m_CoinReceiveMenuUI->SetActive(true);
        if (m_DataStorage) m_DataStorage->Coin += m_Reward->m_Count;
    } else if (m_Reward->m_Type == "gamedraw") {
        if (m_ExteraTimeMenuUI) m_ExteraTimeMenuUI->SeenVideo();
    }
    // Runs after the branches so that coins just added are included in the save.
    if (m_DataStorage) m_DataStorage->SaveData();
}

void RewardedAdsButton::OnDestroy() {
    // The video object may be destroyed first, so the stored pointer is checked against the live
    // list before it is used.
    if (YodoVideoObject::IsAlive(m_TargetVideoObj)) m_TargetVideoObj->RemoveRewardHandler(this);
}

}  // namespace Varnel::Dorvalo::Economy
