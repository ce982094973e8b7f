// Materials the figures share: the plain kit and detail surfaces every body starts from (the
// footballer factory and the referee paint their own copies), gloves, blob shadows and trails.
#pragma once
#include <memory>

#include "platform/render/Material.h"

namespace Varnel::Dorvalo {

class FigureMaterials {
public:
    static const std::shared_ptr<engine::Material>& Kit();     // white, lit; painted per figure
    static const std::shared_ptr<engine::Material>& Detail();  // white, lit, shows vertex colours
    static const std::shared_ptr<engine::Material>& Glove();
    static const std::shared_ptr<engine::Material>& Shadow();  // soft dark blob on the grass
    static const std::shared_ptr<engine::Material>& SprintTrail();
};

}  // namespace Varnel::Dorvalo
