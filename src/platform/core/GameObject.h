// A scene object: name, tag, layer, active flag, a transform and its components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class GameObject {
public:
    // Creates an object in the world. Objects made while a scene or template is being built wake
    // (Awake, OnEnable) when the build ends; others wake as soon as a component is added.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Cached: refreshed down the hierarchy whenever an activity or a parent changes.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Inline: the game re-asserts markers and brains every frame, and mostly nothing changes.
    void SetActive(bool active) {
        if (activeSelf_ != active) ChangeActive(active);
    }
    bool isDestroyed() const { return destroyed_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->phases_ = Component::PhasesDeclaredBy<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        for (Transform* child : transform_.children())
            child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with this name / tag, in creation order; nullptr when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void ChangeActive(bool active);
    // Delivers OnEnable/OnDisable down the hierarchy after an activity change.
    void OnHierarchyActivityMayHaveChanged(bool wasActiveInHierarchy);
    void PropagateActivity(bool nowActive);
    // Recomputes the cached activeInHierarchy of this object and everything under it.
    void RefreshHierarchyActivity();
    // What Find and its kin may return: not destroyed, active in the hierarchy.
    bool Findable() const;

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;       // awake: built and handed to the running world
    bool destroyed_ = false;  // destroy requested and carried out at the end of the frame
    bool keepOnLoad_ = false;
    std::vector<GameObject*>* pool_ = nullptr;  // of its pooled template, if it came from one
    bool pooledIdle_ = false;                  // switched off in that pool, waiting to be reused
};

}  // namespace engine
