// Near stand cut-away, decided after the cameras have moved.
#include "presentation/NearStandCutAway.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Varnel::Dorvalo {

void NearStandCutAway::Start() { renderer_ = gameObject()->GetComponent<engine::Renderer>(); }

void NearStandCutAway::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !renderer_ || engine::Application::isUnwatched) return;
    // With FrontZ at -30 the limit is -28.5: a camera at z -29 cuts the stand, one at -28.5 keeps
    // it.
    cut_ = InTheWay(camera->transform()->position().z, FrontZ);
    // Equal flags mean the renderer still shows the old decision, so it is switched only on a
    // change.
    if (renderer_->enabled() == cut_) renderer_->SetEnabled(!cut_);
}

}  // namespace Varnel::Dorvalo
