// The extra-time offer's answers.
#include "presentation/ExteraTimeMenuUI.h"

#include "gameplay/GameControl.h"
#include "platform/services/PlatformInfo.h"

namespace Varnel::Dorvalo::UI {

void ExteraTimeMenuUI::Yes() {
    // On touch platforms the rewarded-video button answers through SeenVideo when the reward arrives.
    if (!engine::PlatformInfo::IsTouch()) SeenVideo();
}

void ExteraTimeMenuUI::No() { Gameplay::GameControl::GeneralGameControl->DeclineExtraTime(); }

void ExteraTimeMenuUI::SeenVideo() { Gameplay::GameControl::GeneralGameControl->AcceptExtraTime(); }

}  // namespace Varnel::Dorvalo::UI
