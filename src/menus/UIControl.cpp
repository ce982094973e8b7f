// Menu controller: the singleton and the panel switches.
#include "menus/UIControl.h"

#include <string>
#include <vector>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/render/Camera.h"

namespace Varnel::Dorvalo::UI {

void UIControl::Show(Panel panel) {
    if (panel) panel->SetActive(true);
}

void UIControl::Hide(Panel panel) {
    if (panel) panel->SetActive(false);
}

void UIControl::Switch(Panel from, Panel to) {
    Hide(from);
    Show(to);
}

void UIControl::Awake() {
    m_Current = this;
    if (engine::GameObject* camera = engine::GameObject::FindWithTag(Gameplay::Tags::MainCamera))
        m_EventCamera = camera->GetComponent<engine::Camera>();
}

// Canvases here are screen overlays: they draw over whatever the event camera shows, so there
// is nothing to attach; the count is logged as a check that the scene holds its screens.
void UIControl::Start() {
    std::vector<engine::Canvas*> canvases;
    gameObject()->GetComponentsInChildren(canvases, true);
    engine::Debug::Log(std::to_string(canvases.size()));
}

void UIControl::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

}  // namespace Varnel::Dorvalo::UI
