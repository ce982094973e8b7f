// The rate prompt shown by the main menu's exit button until the user has accepted it.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo::UI {

class RateQuestionMenuUI : public engine::Component {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Remembers the answer and opens the review flow; back to the menu.
    void Yes();
    void No();  // quits the game
    void BtnBack();
};

}  // namespace Varnel::Dorvalo::UI
