// Notice handlers.
#include "menus/NoticeMenuUI.h"

#include "menus/UIControl.h"

namespace Varnel::Dorvalo::UI {

// Closes a notice by hiding its own panel, or trades the coin notice for the coin screen, through
// UIControl.
void NoInternetConnectionMenuUI::Yes() { UIControl::Hide(gameObject()); }

void NoCoinMenuUI::Yes() { UIControl::Switch(gameObject(), UIControl::Current()->m_CoinMenuUI); }

void NoCoinMenuUI::BtnBack() { UIControl::Hide(gameObject()); }

}  // namespace Varnel::Dorvalo::UI
