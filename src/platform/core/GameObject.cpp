// Scene objects: activity, components and lookups.
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace engine {

// Keeps the activity flags of scene objects in step with the callbacks their components receive. A
// change sets activeSelf_, refreshes the cached activeInHierarchy_ down the tree, and then
// notifies components only if the effective state flipped. Creation registers the object with
// World, and the static lookups scan World's object list.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = World::Register(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    if (parent) object->transform_.SetParent(parent, false);
    return object;
}

void GameObject::RefreshHierarchyActivity() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject()->RefreshHierarchyActivity();
}

void GameObject::ChangeActive(bool active) {
    // Taken before the refresh overwrites it. Switching on a child of an inactive parent gives
    // false before and after, so nobody is notified.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshHierarchyActivity();
    OnHierarchyActivityMayHaveChanged(was);
}

void GameObject::OnHierarchyActivityMayHaveChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivity(now);
}

void GameObject::PropagateActivity(bool nowActive) {
    if (!live_ || destroyed_) return;
    for (auto& c : components_) {
        // A component that becomes active for the first time is woken before it is told that it is
        // enabled.
        if (nowActive && !c->awoken_) World::Awaken(c.get());
        if (c->enabled_) World::NotifyEnabled(c.get(), nowActive);
    }
    for (Transform* child : transform_.children()) {
        // A child that is itself switched off was inactive before and stays so, along with
        // everything under it.
        if (child->gameObject()->activeSelf_) child->gameObject()->PropagateActivity(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The back pointers are set before World gets the component, since adding it may wake it at
    // once.
    component->gameObject_ = this;
    component->transform_ = &transform_;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    World::AddComponent(this, raw);
}

bool GameObject::Findable() const { return !destroyed_ && activeInHierarchy(); }

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& o : World::Objects())
        if (o->name == name && o->Findable()) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : World::Objects())
        if (o->tag == tag && o->Findable()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& o : World::Objects())
        if (o->tag == tag && o->Findable()) found.push_back(o.get());
    return found;
}

}  // namespace engine
