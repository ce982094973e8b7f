// The competition reward screen: the trophy and backdrop of the competition won, and the
// reward (200 coins) that closes the competition, saved at once.
#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"

class LeagueControl;
namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class CupRewardMenuUI : public engine::Component {
public:
    static constexpr int RewardCoins = 200;

    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;
    engine::GameObject* m_Cup = nullptr;            // the domestic trophy
    engine::GameObject* m_OrvantaLeague = nullptr;  // the Orvanta trophy
    engine::Image* m_BackgroundField = nullptr;
    std::array<std::shared_ptr<engine::Sprite>, 4> m_Backgrounds;  // Orvanta, Persian, Premier, LaLiga
    bool m_RecieveReward = false;
    // Shown after the reward: the main menu and, over it, the coin-received notice.
    engine::GameObject* m_MainMenuUI = nullptr;
    engine::GameObject* m_CoinReceiveMenuUI = nullptr;

    void BtnContinue();

    void OnEnable() override { m_RecieveReward = false; }
    void Update() override;
};

}  // namespace Varnel::Dorvalo::UI
