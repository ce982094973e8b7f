// What makes one figure look like itself beyond its kit: skin, hair style and hair colour.
#pragma once
#include <string>

#include "platform/render/Color.h"

namespace Varnel::Dorvalo {

struct FigureLook {
    engine::Color skin{0.85f, 0.65f, 0.5f, 1};
    std::string hairStyle = "short";  // a name from Looks::HairStyles; unknown or empty: bald
    engine::Color hair{0.15f, 0.1f, 0.07f, 1};
};

}  // namespace Varnel::Dorvalo
