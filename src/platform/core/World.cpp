// Lifecycle delivery, delayed calls and destroys for every scene object.
#include "platform/core/World.h"

#include <algorithm>
#include <iterator>
#include <list>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace engine {

// Takes ownership. An object registered during a build is not live yet, which makes AddComponent
// hold back Awake until EndBuild wakes the object.
GameObject* World::Register(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->live_ = !IsBuilding();
    objects_.push_back(std::move(object));
    if (IsBuilding()) building_.push_back(raw);
    return raw;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    // Builds nest: only the outermost EndBuild wakes anything.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Emptied before anything wakes, so an Awake that runs a build of its own fills a fresh list
    // and does not disturb this walk.
    built.swap(building_);
    // The whole batch goes live before the first Awake, so a component that Awake adds to a later
    // active object of the batch wakes at once.
    for (GameObject* o : built) o->live_ = true;
    for (GameObject* o : built)
        if (!o->destroyed_) Wake(o);
    ReserveRoom();
}

// A pooled effect built inactive starts at its first use, in play: its phase lists have room
// for it already.
void World::ReserveRoom() {
    constexpr size_t kCalls = 64, kDestroys = 64;
    if (calls_.capacity() < kCalls) calls_.reserve(kCalls);
    if (destroys_.capacity() < kDestroys) destroys_.reserve(kDestroys);
    for (std::vector<Component*>& list : phaseLists_) {
        // Any unstarted component may join any phase, so each list gets room for them all. At
        // least doubling avoids a reallocation per build: 10 entries at capacity 10 with 3
        // unstarted need 13 and reserve 20.
        const size_t needed = list.size() + unstarted_.size();
        if (list.capacity() < needed) list.reserve(std::max(needed, 2 * list.capacity()));
    }
}

void World::Wake(GameObject* object) {
    if (!object->activeInHierarchy()) return;  // wakes on its first activation
    // Indexed, with the size read each time, because an Awake may add components to this same
    // object.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (!c->awoken_) Awaken(c);
        // Activity is checked again because the Awake calls may have switched the object off.
        if (c->enabled_ && object->activeInHierarchy()) NotifyEnabled(c, true);
    }
}

void World::AddComponent(GameObject* owner, Component* component) {
    // The rising number fixes the component's place in the phase lists, whenever it starts.
    component->order_ = nextOrder_++;
    unstarted_.push_back(component);
    if (owner->live_ && owner->activeInHierarchy()) {
        Awaken(component);
        if (component->enabled_) NotifyEnabled(component, true);
    }
}

void World::Awaken(Component* component) {
    // Set before the call, so that a Wake reached from inside Awake does not run Awake twice.
    component->awoken_ = true;
    component->Awake();
}

void World::NotifyEnabled(Component* component, bool enabled) {
    // Only a change is reported, so OnEnable and OnDisable alternate, and a component that was
    // never enabled gets no OnDisable.
    if (enabled == component->enableNotified_) return;
    component->enableNotified_ = enabled;
    if (enabled && !component->started_) startsDue_ = true;
    if (enabled)
        component->OnEnable();
    else
        component->OnDisable();
}

void World::LeavePhase(Component* component, Phase phase) {
    // Clearing the bit is enough for ForEachRunning to skip the component. Its list entry stays
    // until the next compaction, as the phase may be walking the list now.
    component->phases_ &= ~(1u << phase);
    componentsHaveHoles_ = true;
}

template <class Fn>
void World::ForEachRunning(Phase phase, Fn&& fn) {
    const std::vector<Component*>& list = phaseLists_[phase];
    const unsigned bit = 1u << phase;
    const size_t count = list.size();  // components added during the phase wait a frame
    for (size_t i = 0; i < count; ++i) {
        // State is tested just before each call, so a component switched off by an earlier one in
        // this phase is already skipped.
        Component* c = list[i];
        // Every one has started (JoinPhases); isActiveAndEnabled is spelled out so that it inlines.
        if (c && (c->phases_ & bit) && c->enabled_ && !c->gameObject_->destroyed_ && c->gameObject_->activeInHierarchy_)
            fn(c);
    }
}

void World::RunStarts() {
    // Only an unstarted component that was just enabled (or woke enabled) can have become startable.
    if (!startsDue_) return;
    // Cleared before the walk, so that an enable made by a Start raises it again for the next run.
    startsDue_ = false;
    bool startedAny = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {  // components added by a Start start too
        Component* c = unstarted_[i];
        // A component that is still inactive stays in the list; NotifyEnabled raises startsDue_
        // when it is enabled later.
        if (c && c->awoken_ && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            startedAny = true;
            c->Start();
            if (unstarted_[i]) JoinPhases(c);  // unless its Start destroyed it
        }
    }
    // Started and nulled entries go only after the walk, which relies on stable indices.
    if (startedAny) std::erase_if(unstarted_, [](const Component* c) { return !c || c->started_; });
}

void World::RunFixedUpdate() { ForEachRunning(Phase::FixedUpdate, [](Component* c) { c->FixedUpdate(); }); }
void World::RunUpdate() { ForEachRunning(Phase::Update, [](Component* c) { c->Update(); }); }
void World::RunLateUpdate() { ForEachRunning(Phase::LateUpdate, [](Component* c) { c->LateUpdate(); }); }
void World::RunGUI() { ForEachRunning(Phase::GUI, [](Component* c) { c->OnGUI(); }); }

void World::JoinPhases(Component* component) {
    // Ordered by creation, so a component's place in each phase does not depend on when it started.
    const auto earlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    // The search below reads order_ from the entries it probes, so nulls must be gone first.
    // Compacting shifts entries, so this must not run while a phase list is being walked.
    if (componentsHaveHoles_) CompactPhaseLists();
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!(component->phases_ & (1u << phase))) continue;
        std::vector<Component*>& list = phaseLists_[phase];
        // With orders 1, 4 and 9 in the list, a component of order 5 goes between 4 and 9.
        list.insert(std::upper_bound(list.begin(), list.end(), component, earlier), component);
    }
}

// The names are few and short: they share one static block, so that a name first used in play
// (the first goal's calls) allocates nothing either. Any past its room are kept on the heap.
std::string_view World::Intern(std::string_view name) {
    static char block[4096];
    static std::string_view known[256];
    static size_t count = 0, used = 0;
    // A list, because its strings do not move as it grows and the returned views must stay valid.
    static std::list<std::string> spilled;
    for (size_t i = 0; i < count; ++i)
        if (known[i] == name) return known[i];
    for (const std::string& s : spilled)
        if (s == name) return s;
    // With 4090 bytes used, a 10-character name spills to the list, while a later one of 6 still
    // fits the block.
    if (count == std::size(known) || used + name.size() > sizeof block) return spilled.emplace_back(name);
    std::copy(name.begin(), name.end(), block + used);
    known[count] = std::string_view(block + used, name.size());
    used += name.size();
    return known[count++];
}

void World::Invoke(Component* owner, std::string_view name, float delay, std::function<void()> call) {
    // A negative delay counts as zero. The due time is in scaled time, so a time scale of zero
    // holds the call back.
    calls_.push_back({owner, Intern(name), Time::preciseTime() + double(std::max(0.0f, delay)), nextSequence_++,
                      std::move(call)});
}

// A null name cancels all of the owner's calls.
void World::CancelInvoke(Component* owner, const std::string_view* name) {
    std::erase_if(calls_, [&](const DelayedCall& d) { return d.owner == owner && (!name || d.name == *name); });
}

bool World::IsInvoking(const Component* owner, std::string_view name) {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& d) { return d.owner == owner && d.name == name; });
}

void World::RunDueDelayedCalls() {
    const uint64_t scheduledBefore = nextSequence_;  // calls made by calls run next frame
    const double now = Time::preciseTime();
    for (;;) {
        // The earliest due call is searched for afresh each round, since the last one may have
        // added or cancelled entries. Ties run in scheduling order: sequences 7 and 5 due at 1.0
        // and 9 due at 0.8 run as 9, 5, 7.
        auto due = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->due > now || it->sequence >= scheduledBefore) continue;
            if (due == calls_.end() || it->due < due->due || (it->due == due->due && it->sequence < due->sequence))
                due = it;
        }
        if (due == calls_.end()) return;
        // Taken out of the list before it runs, so the call may reschedule or cancel its own name
        // without touching the function being executed.
        std::function<void()> call = std::move(due->call);
        calls_.erase(due);
        call();
    }
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    // Only queued, even with no delay: the object stays usable until RunDueDestroys reaches it.
    destroys_.push_back({object, Time::preciseTime() + double(std::max(0.0f, delaySeconds))});
}

// The mark goes on the root because DestroyRoots looks at roots alone.
void World::DontDestroyOnLoad(GameObject* object) { object->transform()->root()->gameObject()->keepOnLoad_ = true; }

void World::RunDueDestroys() {
    const double now = Time::preciseTime();
    for (size_t i = 0; i < destroys_.size();) {
        if (destroys_[i].due <= now) {
            GameObject* object = destroys_[i].object;
            destroys_.erase(destroys_.begin() + long(i));
            if (object->pool_)
                ReturnToPool(object);
            else
                DestroyNow(object);
            i = 0;  // DestroyNow may have removed other entries
        } else {
            ++i;
        }
    }
    CompactComponents();
}

void World::ReturnToPool(GameObject* object) {
    // Keeps an object from entering its pool twice and being handed out to two users.
    if (object->pooledIdle_) return;
    // A destroy still queued from this use would otherwise switch the object off during its next
    // one.
    std::erase_if(destroys_, [object](const PendingDestroy& d) { return d.object == object; });
    object->SetActive(false);
    object->transform_.SetParent(nullptr, true);
    object->pooledIdle_ = true;
    object->pool_->push_back(object);
}

void World::DestroyNow(GameObject* object) {
    if (object->destroyed_) return;
    std::vector<GameObject*> hierarchy = std::move(destroyScratch_);  // empty if a destroy is under way
    hierarchy.assign(1, object);
    // The list grows as it is walked, which gathers the hierarchy level by level, parents before
    // children.
    for (size_t i = 0; i < hierarchy.size(); ++i)
        for (Transform* child : hierarchy[i]->transform_.children()) hierarchy.push_back(child->gameObject());

    // The whole hierarchy is disabled before the first OnDestroy, and memory is released only near
    // the end, so these callbacks can still reach one another's objects.
    for (GameObject* o : hierarchy)
        for (auto& c : o->components_) NotifyEnabled(c.get(), false);
    for (GameObject* o : hierarchy) {
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
        o->destroyed_ = true;
    }
    // Clears the raw pointers to these objects and components from the pools and queues before the
    // objects are freed.
    for (GameObject* o : hierarchy) {
        if (o->pooledIdle_) std::erase(*o->pool_, o);
        for (auto& c : o->components_) CancelInvoke(c.get(), nullptr);
        std::erase_if(destroys_, [o](const PendingDestroy& d) { return d.object == o; });
        std::erase(building_, o);
    }
    // Nulled rather than erased: a phase may be walking these lists.
    auto forget = [](std::vector<Component*>& list) {
        for (Component*& c : list)
            if (c && c->gameObject_->destroyed_) c = nullptr;
    };
    forget(unstarted_);
    for (std::vector<Component*>& list : phaseLists_) forget(list);
    componentsHaveHoles_ = true;
    // Takes the top object out of a surviving parent's child list; its descendants need no
    // detaching, as they are freed with it.
    object->transform_.SetParent(nullptr, true);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    destroyScratch_ = std::move(hierarchy);
}

void World::CompactComponents() {
    if (!componentsHaveHoles_) return;
    // Kept out of CompactPhaseLists, whose caller JoinPhases runs in the middle of RunStarts' walk
    // over this list.
    std::erase(unstarted_, nullptr);
    CompactPhaseLists();
}

void World::CompactPhaseLists() {
    for (int phase = 0; phase < PhaseCount; ++phase)
        std::erase_if(phaseLists_[phase], [bit = 1u << phase](const Component* c) { return !c || !(c->phases_ & bit); });
    componentsHaveHoles_ = false;
}

void World::DestroyRoots(bool includingKept) {
    std::vector<GameObject*> roots;  // DestroyNow changes objects_, so the roots are listed first
    for (auto& o : objects_)
        if (!o->transform_.parent() && (includingKept || !o->keepOnLoad_)) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(root);
    CompactComponents();
}

void World::DestroySceneObjects() { DestroyRoots(false); }

void World::Reset() {
    // Goes first because OnDisable and OnDestroy may still queue calls or destroys, which the
    // clears below then drop.
    DestroyRoots(true);
    objects_.clear();
    unstarted_.clear();
    for (std::vector<Component*>& list : phaseLists_) list.clear();
    calls_.clear();
    destroys_.clear();
    building_.clear();
    buildDepth_ = 0;
    startsDue_ = false;
    nextOrder_ = 0;
    nextSequence_ = 0;
    Time::Reset();
    SceneManager::CancelPending();
}

}  // namespace engine
