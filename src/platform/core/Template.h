// A named object template ("prefab"): a factory registered by the scene builders.
// Instantiate builds the object and runs Awake before it returns.
#pragma once
#include <functional>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    using Factory = std::function<GameObject*()>;

    Template() = default;
    Template(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return bool(factory_); }

    // Registry of templates by name, filled by the scene builders.
    static void Register(const std::string& name, Factory factory);
    static Template Named(const std::string& name);  // empty Template when unknown

    GameObject* Instantiate() const;
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    std::string name_;
    Factory factory_;
};

}  // namespace engine
