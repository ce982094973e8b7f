// Rate prompt answers.
#include "menus/RateQuestionMenuUI.h"

#include "data/DataStorage.h"
#include "menus/UIControl.h"
#include "platform/core/Application.h"
#include "platform/services/PlatformInfo.h"
#include "services/RvManger.h"

namespace Varnel::Dorvalo::UI {

// The store's review flow runs on phones; on the desktop, which has no store to review in, the
// answer is kept all the same, so Exit quits at once from now on, and the prompt gives way to
// the menu instead of doing nothing.
void RateQuestionMenuUI::Yes() {
    m_DataStorage->m_PlayerCommented = true;
    m_DataStorage->SaveData();
    if (Services::RvManger* review = Services::RvManger::m_Current; review && engine::PlatformInfo::IsTouch())
        review->StartReviewProcess();
    UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI);
}

void RateQuestionMenuUI::No() { engine::Application::Quit(0); }

void RateQuestionMenuUI::BtnBack() { UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI); }

}  // namespace Varnel::Dorvalo::UI
