// The main menu: friendly, tournaments, daily match, tutorial, exit, sound and language. Each
// time the menu scene starts it sets the sound icons, returns to the competition just played,
// switches the tutorial mode for the very first start, and picks today's daily match.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine
class LeagueControl;
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class MainMenuUI : public engine::Component {
public:
    std::array<std::shared_ptr<engine::Sprite>, 2> m_FlagIcons;  // [0] while Farsi, [1] while English
    engine::Image* m_Flag = nullptr;                             // the language button's picture
    engine::GameObject* m_Mute = nullptr;
    engine::GameObject* m_Sound = nullptr;
    engine::GameObject* m_Training = nullptr;  // not used
    engine::GameObject* m_SoundOff = nullptr;
    engine::GameObject* m_SoundOn = nullptr;
    engine::GameObject* m_DailyMatchPanel = nullptr;  // the daily-match tile
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    std::array<engine::Image*, 2> m_DailyMatchTeamLogos{};
    // Buttons whose screens may be missing: hidden on the first frame when they are.
    engine::GameObject* m_TournamentsButton = nullptr;
    engine::GameObject* m_AddCoinButton = nullptr;
    engine::GameObject* m_FreeCoinButton = nullptr;
    engine::GameObject* m_TutorialButton = nullptr;
    // The match tiles, spaced evenly about the centre once the hidden ones are known.
    std::vector<engine::RectTransform*> m_Tiles;
    float TileSpacing = 440;

    void BtnTutorial();
    void BtnFriendlyMatch();
    void BtnDailyMatch();
    void BtnTournaments();
    void BtnAddCoin();
    void BtnFreeCoin();
    void BtnExit();
    void BtnChangeLanguage();
    void BtnMuteMusic();

    void Start() override;
    // Back from another screen (the settings may have muted or unmuted the sound).
    void OnEnable() override { ShowSoundIcons(); }

private:
    void ShowSoundIcons();
    void ShowLanguageFlag();
    bool ReturnToCompetition();
    bool SwitchTutorialMode();
    void PickDailyMatch();
    void HideDeadEnds();
    void ArrangeTiles();
};

}  // namespace Varnel::Dorvalo::UI
