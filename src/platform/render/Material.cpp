// Material property copy.
#include "platform/render/Material.h"

namespace engine {

void Material::CopyPropertiesFromMaterial(const Material& other) {
    std::string keptName = std::move(name);
    *this = other;
    name = std::move(keptName);
}

}  // namespace engine
