// The cup-winner scene: darkens the kit of the first celebrating figure.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class CelebratePlayer;

class CelebrateCupControl : public engine::Component {
public:
    engine::Template PlayerPrefab1;
    std::vector<CelebratePlayer*> Players;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Start() override;
};

}  // namespace Varnel::Dorvalo::Gameplay
