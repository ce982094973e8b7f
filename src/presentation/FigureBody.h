// The rest-pose body of a match figure: trunk and sleeves in the shirt slot, head, neck, arms
// and knees in the skin slot, pelvis and thighs in the shorts slot, shins in the socks slot,
// and boots, eyes and hair in the vertex-coloured detail slot.
#pragma once
#include <memory>

#include "platform/anim/SkinnedBody.h"
#include "presentation/FigureLook.h"

namespace Varnel::Dorvalo {

class FigureBody {
public:
    // `far`: the coarse build drawn while the figure is small on screen.
    static std::shared_ptr<engine::SkinnedBody> Build(const FigureLook& look, bool far = false);
    // A keeper's glove, centred on the hand bone.
    static std::shared_ptr<engine::Mesh> Glove();
};

}  // namespace Varnel::Dorvalo
