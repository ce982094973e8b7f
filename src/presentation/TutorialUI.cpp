// Tutorial pages.
#include "presentation/TutorialUI.h"

#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {

// Shows one tutorial page at a time and hands over to the main menu after the last. Update polls
// the input and calls EnableTutorial for the next page, or Finish when there is none.
// EnableTutorial and DisableAllTutorials both restart the timer that Update waits on.
void TutorialUI::Awake() { Current = this; }

void TutorialUI::OnDestroy() {
    // A newer instance may already have taken Current, and its pointer must survive this one's
    // end.
    if (Current == this) Current = nullptr;
}

void TutorialUI::OnEnable() {
    PassedTutorials.assign(m_Tutorials.size(), false);
    m_TutorialNum = 0;
    EnableTutorial(0);
}

void TutorialUI::EnableTutorial(int num) {
    TutorialStartTime = engine::Time::time;
    m_TutorialNum = num;
    for (engine::GameObject* page : m_Tutorials) page->SetActive(false);
    if (num >= 0 && num < int(m_Tutorials.size())) m_Tutorials[size_t(num)]->SetActive(true);
}

void TutorialUI::DisableAllTutorials() {
    TutorialStartTime = engine::Time::time;
    m_TutorialNum = -1;
    for (engine::GameObject* page : m_Tutorials) page->SetActive(false);
}

// Desktop players expect the keyboard to turn pages as well as the mouse.
bool TutorialUI::MoveOnHeld() {
    using engine::Input;
    return Input::touchCount() > 0 || Input::GetMouseButton(0) || Input::GetKey(engine::KeyCode::Return) ||
           Input::GetKey(engine::KeyCode::Space);
}

void TutorialUI::Update() {
    if (!MoveOnHeld() || engine::Time::time <= TutorialStartTime + PageSeconds) return;
    // With three pages, 0 and 1 lead on to 1 and 2, and 2 finishes. From -1, no page shown, the
    // next is page 0.
    if (m_TutorialNum + 1 < int(m_Tutorials.size()))
        EnableTutorial(m_TutorialNum + 1);
    else
        Finish();
}

void TutorialUI::Finish() { UIControl::Switch(gameObject(), UIControl::Current()->m_MainMenuUI); }

void TutorialUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(UIControl::Current()->m_TutorialUI, UIControl::Current()->m_MainMenuUI);
}

}  // namespace Varnel::Dorvalo::UI
