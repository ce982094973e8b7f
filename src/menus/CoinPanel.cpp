// Coin counter.
#include "menus/CoinPanel.h"

#include <string>

#include "data/DataStorage.h"
#include "platform/gui/Text.h"

namespace Varnel::Dorvalo::UI {

// Compares the stored balance with the one last shown and rewrites the label only on a difference.
void CoinPanel::Update() {
    if (!m_Text || m_DataStorage->Coin == shown_) return;
    shown_ = m_DataStorage->Coin;
    m_Text->SetText(std::to_string(shown_));
}

}  // namespace Varnel::Dorvalo::UI
