// Line-up card contents.
#include "presentation/MatchStartMenuUI.h"

#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "localization/CurrentLanguage.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"

namespace Varnel::Dorvalo::UI {

void MatchStartMenuUI::Start() {
    const ScriptableObjects::Team& team1 = m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)];
    const ScriptableObjects::Team& team2 = m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)];
    if (TeamLogos[0]) TeamLogos[0]->sprite = GeneralHelper::TeamFlag(team1);
    if (TeamLogos[1]) TeamLogos[1]->sprite = GeneralHelper::TeamFlag(team2);
    const bool farsi = Localization::IsFarsi();
    if (TeamNames[0]) TeamNames[0]->SetText(farsi ? team1.FarsiName : team1.Name);
    if (TeamNames[1]) TeamNames[1]->SetText(farsi ? team2.FarsiName : team2.Name);
    for (size_t k = 0; k < PlayerNames_1.size() && k < team1.Players.size(); ++k) {
        engine::Text* line = PlayerNames_1[k];
        if (!line) continue;
        const ScriptableObjects::Player& player = team1.Players[k];
        const std::string number = std::to_string(k + 1);
        line->alignment = farsi ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
        // The number first in both languages: the text engine lays a Farsi line out right to left,
        // so "1 - name" puts the number on the right, where a Farsi reader starts.
        line->SetText(number + " - " + (farsi ? player.FarsiName : player.PlayerName));
    }
}

}  // namespace Varnel::Dorvalo::UI
