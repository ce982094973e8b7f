// Rate prompt answers.
#include "menus/RateQuestionMenuUI.h"

#include "data/DataStorage.h"
#include "menus/UIControl.h"
#include "platform/core/Application.h"

namespace Varnel::Dorvalo::UI {

// Without a store to review in, the answer is kept all the same, so Exit quits at once from now
// on, and the prompt gives way to the menu instead of doing nothing.
void RateQuestionMenuUI::Yes() {
    m_DataStorage->m_PlayerCommented = true;
    m_DataStorage->SaveData();
    if (ReviewRequested) ReviewRequested();
    UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI);
}

void RateQuestionMenuUI::No() { engine::Application::Quit(0); }

void RateQuestionMenuUI::BtnBack() { UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI); }

}  // namespace Varnel::Dorvalo::UI
