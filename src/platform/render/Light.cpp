// Sun lookup.
#include "platform/render/Light.h"

#include <algorithm>

namespace engine {

// Constructing a light lists it and destroying it removes it, so sun() yields the earliest
// constructed one that is attached and enabled.
std::vector<Light*>& Light::registry() {
    static auto* list = new std::vector<Light*>();
    return *list;
}

Light::Light() { registry().push_back(this); }
Light::~Light() { std::erase(registry(), this); }

Light* Light::sun() {
    for (Light* l : registry())
        if (l->gameObject() && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
