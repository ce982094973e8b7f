// A named object template ("prefab"): a factory registered by the scene builders.
// Instantiate builds the object and runs Awake before it returns.
//
// A pooled template (short-lived effects) keeps the objects destroyed through World::Destroy,
// switched off, and hands them out again: their components see OnDisable and OnEnable, not
// OnDestroy and Awake. A match then makes no objects for its effects once each has been seen.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    using Factory = std::function<GameObject*()>;

    Template() = default;
    Template(std::string name, Factory factory);

    const std::string& name() const;
    explicit operator bool() const { return entry_ && entry_->factory; }

    // Registry of templates by name, filled by the scene builders.
    static void Register(const std::string& name, Factory factory);
    static void RegisterPooled(const std::string& name, Factory factory);
    static Template Named(const std::string& name);  // empty Template when unknown

    GameObject* Instantiate() const;
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
    // Pooled template: builds switched-off spares until the pool holds `count` (at scene start).
    void Prewarm(int count) const;

    // The switched-off objects of a pooled template, ready to be handed out again.
    using Pool = std::vector<GameObject*>;

private:
    struct Entry {
        std::string name;
        Factory factory;
        bool pooled = false;
        Pool idle;
    };
    static void Add(const std::string& name, Factory factory, bool pooled);
    GameObject* Reuse(Vector3 position, Quaternion rotation, Transform* parent) const;

    std::shared_ptr<Entry> entry_;  // shared with the registry: handing out a template copies nothing
};

}  // namespace engine
