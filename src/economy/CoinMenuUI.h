// The coin screen: the video coin offer and the way back. On desktop the offer pays at once; on
// touch platforms the offer's rewarded-video control pays when the video has been watched.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Economy {

class CoinMenuUI : public engine::Component {
public:
    static constexpr int VideoCoins = 50;

    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    engine::GameObject* m_CoinReceiveMenuUI = nullptr;
    engine::GameObject* m_NoInternetConnectionMenuUI = nullptr;

    void BtnCoinPack(int pack);
    void SeenVideo();
    void BtnBack();
};

// The coin-received notice over the coin screen; confirming it closes both.
class CoinReceiveMenuUI : public engine::Component {
public:
    engine::GameObject* m_CoinMenuUI = nullptr;

    void Yes();
};

}  // namespace Varnel::Dorvalo::Economy
