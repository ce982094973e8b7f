// The coin counter of the menu screens: the progress store's balance.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Text;
}
namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo::UI {

class CoinPanel : public engine::Component {
public:
    engine::Text* m_Text = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Update() override;

private:
    int shown_ = -1;  // the balance the text shows, so an unchanged balance builds no string
};

}  // namespace Varnel::Dorvalo::UI
