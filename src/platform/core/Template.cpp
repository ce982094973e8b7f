// Template registry, instantiation and the pools of pooled templates.
#include "platform/core/Template.h"

#include <algorithm>
#include <map>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// Builds objects from named factories and recycles those of pooled templates. The registry maps
// each name to a shared Entry that Template handles also point at, so registering a name again
// changes what handles from Named will build. Instantiate takes an idle object if the template is
// pooled and has one; otherwise it runs the factory inside a World build. Prewarm fills the idle
// list ahead of time.
template <class Entry>
std::map<std::string, std::shared_ptr<Entry>, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, std::shared_ptr<Entry>, std::less<>>();  // lives to exit
    return *registry;
}
}  // namespace

Template::Template(std::string name, Factory factory)
    : entry_(std::make_shared<Entry>(Entry{std::move(name), std::move(factory), false, {}})) {}

const std::string& Template::name() const {
    // Gives an empty template a string that outlives the call, as a reference is returned.
    static const std::string none;
    return entry_ ? entry_->name : none;
}

void Template::Add(const std::string& name, Factory factory, bool pooled) {
    std::shared_ptr<Entry>& entry = Registry<Entry>()[name];
    if (!entry) entry = std::make_shared<Entry>(Entry{name, {}, false, {}});
    // Objects built by an earlier factory leave with their scene; none is handed out again.
    for (GameObject* idle : entry->idle) World::DropPool(idle);
    entry->idle.clear();
    entry->factory = std::move(factory);
    entry->pooled = pooled;
}

void Template::Register(const std::string& name, Factory factory) { Add(name, std::move(factory), false); }
void Template::RegisterPooled(const std::string& name, Factory factory) { Add(name, std::move(factory), true); }

Template Template::Named(const std::string& name) {
    auto& registry = Registry<Entry>();
    auto it = registry.find(name);
    Template found;
    if (it != registry.end()) found.entry_ = it->second;
    return found;
}

GameObject* Template::Instantiate() const { return Instantiate(Vector3::zero(), Quaternion::identity()); }

GameObject* Template::Reuse(Vector3 position, Quaternion rotation, Transform* parent) const {
    GameObject* object = entry_->idle.back();
    entry_->idle.pop_back();
    World::TakeFromPool(object);
    object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    // Switched on last, so code run by the activation sees the new parent and pose.
    object->SetActive(true);
    return object;
}

void Template::Prewarm(int count) const {
    if (!*this || !entry_->pooled) return;
    // The max keeps a negative count from turning into a huge size_t; a count of 8 reserves room
    // for 16.
    entry_->idle.reserve(size_t(std::max(count, 0)) * 2);
    while (int(entry_->idle.size()) < count) {
        World::BeginBuild();
        GameObject* spare = entry_->factory();
        if (spare) {
            World::JoinPool(spare, entry_->idle);
            // The spare goes back to the pool before EndBuild, so it is already put away when the
            // build ends.
            World::ReturnToPool(spare);
        }
        World::EndBuild();
        // A null from the factory adds nothing to the pool, so going on could loop forever.
        if (!spare) return;
    }
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (!*this) {
        Debug::LogError("Instantiate of an empty template");
        return nullptr;
    }
    if (entry_->pooled && !entry_->idle.empty()) return Reuse(position, rotation, parent);
    World::BeginBuild();
    GameObject* object = entry_->factory();
    if (object) {
        // Parent and pose are set before EndBuild, so Awake sees the object in place.
        if (parent) object->transform()->SetParent(parent, false);
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
        if (entry_->pooled) World::JoinPool(object, entry_->idle);
    }
    World::EndBuild();
    return object;
}

}  // namespace engine
