// Base of every behaviour on a scene object. The world calls the virtual entry points in the
// frame order written down in FrameLoop.cpp; within a phase, components run in creation order.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
struct Collision;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The frame callbacks a class does not override leave their phase's list the first time the
    // world calls them, so each phase visits only components that do something in it.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnGUI();
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed call of an operation by name on the scaled clock (stalls at time scale 0).
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept here so that reading it needs no GameObject
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
    int order_ = 0;                // creation index within the world
    unsigned phases_ = ~0u;        // bit per World::Phase: the class may override that callback

    // The World::Phase bits of the callbacks that T or a base between it and Component declares.
    // A class that declares none keeps Component's, and never joins that phase's list.
    template <class T>
    static constexpr unsigned PhasesDeclaredBy() {
        using Callback = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Callback> ? 0u : 1u) |
               (std::is_same_v<decltype(&T::Update), Callback> ? 0u : 2u) |
               (std::is_same_v<decltype(&T::LateUpdate), Callback> ? 0u : 4u) |
               (std::is_same_v<decltype(&T::OnGUI), Callback> ? 0u : 8u);
    }
};

}  // namespace engine
