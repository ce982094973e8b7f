// Loading screen: teams, the background load and its gate.
#include "presentation/MatchLoadingMenuUI.h"

#include <algorithm>
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/GameplayTypes.h"
#include "localization/CurrentLanguage.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"

namespace Varnel::Dorvalo::UI {

// OnEnable fills in the teams and starts the load; Update then moves the bar and the percentage
// and opens the gate. Both team ids index the catalogue directly, so they must be valid before
// this screen is enabled, while the pitch is clamped and the corrected value stored back.
// Resetting percentShown_ to -1 makes the next Update write the text even at 0 %.
void MatchLoadingMenuUI::OnEnable() {
    const ScriptableObjects::Team& team1 = m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)];
    const ScriptableObjects::Team& team2 = m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)];
    if (TeamLogos[0]) TeamLogos[0]->sprite = GeneralHelper::TeamFlag(team1);
    if (TeamLogos[1]) TeamLogos[1]->sprite = GeneralHelper::TeamFlag(team2);
    if (PlayerTeamTitle) PlayerTeamTitle->SetText(Localization::LocalName(team1.Name, team1.FarsiName));
    if (OpponentTeamTitle) OpponentTeamTitle->SetText(Localization::LocalName(team2.Name, team2.FarsiName));
    // A pitch outside the catalogue would start no load and leave this screen up for good.
    m_DataStorage->Field = std::clamp(m_DataStorage->Field, 0, ScriptableObjects::DataStorage::MaxField);
    AsOp = engine::SceneManager::LoadSceneAsync(std::string(Gameplay::Scenes::StadiumScene(m_DataStorage->Field)));
    // Held from the start, or a quick load could switch scenes before the minimum time is up.
    AsOp->allowSceneActivation = false;
    StartTime = engine::Time::time;
    percentShown_ = -1;
}

void MatchLoadingMenuUI::Update() {
    if (!AsOp) return;
    if (engine::Time::time > StartTime + MinimumSeconds) AsOp->allowSceneActivation = true;
    if (LoadingBar) LoadingBar->anchorMax.x = AsOp->progress();
    // The fraction is cut off, so 0.567 shows as 56 and 100 appears only when the load reports
    // full progress.
    const int percent = int(AsOp->progress() * 100);
    // The text is rebuilt only when the whole percent changes, not on each frame.
    if (percent == percentShown_ || !LoadingText) return;
    percentShown_ = percent;
    LoadingText->SetText(std::to_string(percent) + " %");
}

}  // namespace Varnel::Dorvalo::UI
