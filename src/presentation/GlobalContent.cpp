// Effect creation and the network check.
#include "presentation/GlobalContent.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/NetworkReachability.h"

// Publishes the scene's live holder through a static pointer and spawns the goal overlay effect,
// which is handed to the world for timed removal.
void GlobalContent::Awake() { MainGlobalContent = this; }

void GlobalContent::OnDestroy() {
    // A newer holder may have replaced this one.
    if (MainGlobalContent == this) MainGlobalContent = nullptr;
}

void GlobalContent::CreateGUIEffect(int num) {
    if (num != 0 || !GoalGUIEffect1) return;
    if (engine::GameObject* effect = GoalGUIEffect1.Instantiate()) engine::World::Destroy(effect, GUIEffectLifetime);
}

bool GlobalContent::CheckInternet() { return engine::NetworkReachability::IsReachable(); }
