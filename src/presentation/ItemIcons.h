// Pictures of the match items for the menus: a shaded ball in its design and a small pitch in
// its mowing pattern with its lines. Each distinct design is painted once per run.
#pragma once
#include <memory>

#include "data/PictureDesign.h"

namespace engine {
class Sprite;
}

namespace Varnel::Dorvalo {

class ItemIcons {
public:
    static std::shared_ptr<engine::Sprite> Ball(const ScriptableObjects::PictureDesign& design);
    static constexpr int SmallPitch = 192;  // width in texels; the picture is 3:2
    static constexpr int LargePitch = 960;
    static std::shared_ptr<engine::Sprite> Pitch(const ScriptableObjects::PictureDesign& design, int width = SmallPitch);
};

}  // namespace Varnel::Dorvalo
