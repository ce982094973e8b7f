// Template registry and instantiation.
#include "platform/core/Template.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {
std::map<std::string, Template::Factory>& Registry() {
    static std::map<std::string, Template::Factory> registry;
    return registry;
}
}  // namespace

void Template::Register(const std::string& name, Factory factory) { Registry()[name] = std::move(factory); }

Template Template::Named(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return {};
    return {name, it->second};
}

GameObject* Template::Instantiate() const { return Instantiate(Vector3::zero(), Quaternion::identity()); }

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (!factory_) {
        Debug::LogError("Instantiate of an empty template");
        return nullptr;
    }
    World::BeginBuild();
    GameObject* object = factory_();
    if (object) {
        if (parent) object->transform()->SetParent(parent, false);
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
    }
    World::EndBuild();
    return object;
}

}  // namespace engine
