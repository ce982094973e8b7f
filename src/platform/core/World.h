// The running world: owns every scene object, keeps components in creation order, delivers the
// lifecycle calls, runs delayed calls and carries out destroys. One per process.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

class World {
public:
    // Objects created between BeginBuild and the matching EndBuild wake together at EndBuild,
    // after the builder has filled their fields (scene loads and templates build this way).
    static void BeginBuild();
    static void EndBuild();
    static bool IsBuilding() { return buildDepth_ > 0; }

    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void DontDestroyOnLoad(GameObject* object);
    // Destroys every object not kept across loads, at once (used by scene switches and tests).
    static void DestroySceneObjects();
    // Destroys everything, resets the clock and drops pending scene switches: a clean world for
    // the next test or run.
    static void Reset();

    static const std::vector<std::unique_ptr<GameObject>>& Objects() { return objects_; }

    // Phases, called by FrameLoop in its fixed order.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunGUI();
    static void RunDueDelayedCalls();
    static void RunDueDestroys();

    // Delayed calls by name; Component::Invoke forwards here.
    static void Invoke(Component* owner, std::string_view name, float delay, std::function<void()> call);
    static void CancelInvoke(Component* owner, const std::string_view* name);
    static bool IsInvoking(const Component* owner, std::string_view name);

    // Pooled templates: an object that joins a pool is switched off and kept when destroyed,
    // until the pool hands it out again or a scene switch destroys it for good.
    static void JoinPool(GameObject* object, std::vector<GameObject*>& pool) { object->pool_ = &pool; }
    static void TakeFromPool(GameObject* object) { object->pooledIdle_ = false; }
    static void DropPool(GameObject* object) { object->pool_ = nullptr; object->pooledIdle_ = false; }
    // Switches a pooled object off and puts it back in its pool (what destroying it does).
    static void ReturnToPool(GameObject* object);

private:
    friend class GameObject;
    friend class Component;
    enum Phase { FixedUpdate, Update, LateUpdate, GUI, PhaseCount };  // bits as Component::PhasesDeclaredBy
    // The component's class does not override this phase's callback.
    static void LeavePhase(Component* component, Phase phase);
    static GameObject* Register(std::unique_ptr<GameObject> object);
    static void AddComponent(GameObject* owner, Component* component);
    static void Wake(GameObject* object);
    static void Awaken(Component* component);
    static void NotifyEnabled(Component* component, bool enabled);
    static void DestroyNow(GameObject* object);
    // Destroys every root and its hierarchy, or only the roots not kept across loads.
    static void DestroyRoots(bool includingKept);
    static void CompactComponents();
    // Without the unstarted list, which RunStarts may be walking.
    static void CompactPhaseLists();
    // A component takes its place in the phase lists once it has started.
    static void JoinPhases(Component* component);
    // Room for what was just built to start, schedule calls and be destroyed, taken while a
    // scene or match is built rather than when a component first starts in play.
    static void ReserveRoom();
    template <class Fn>
    static void ForEachRunning(Phase phase, Fn&& fn);

    // The one copy of each name delayed calls have used, kept to exit: a call keeps a view of
    // it, so that scheduling a call allocates nothing.
    static std::string_view Intern(std::string_view name);

    struct DelayedCall {
        Component* owner;
        std::string_view name;
        double due;
        uint64_t sequence;
        std::function<void()> call;
    };
    struct PendingDestroy {
        GameObject* object;
        double due;
    };

    static inline std::vector<std::unique_ptr<GameObject>> objects_;
    // Creation order; null once destroyed. Components that have not started yet, and per phase
    // the started ones whose class may override its callback.
    static inline std::vector<Component*> unstarted_;
    static inline std::vector<Component*> phaseLists_[PhaseCount];
    static inline std::vector<GameObject*> building_;
    static inline std::vector<DelayedCall> calls_;
    static inline std::vector<PendingDestroy> destroys_;
    static inline std::vector<GameObject*> destroyScratch_;  // DestroyNow's hierarchy list, reused
    static inline int buildDepth_ = 0;
    static inline int nextOrder_ = 0;
    static inline uint64_t nextSequence_ = 0;
    static inline bool componentsHaveHoles_ = false;
    static inline bool startsDue_ = false;  // an unstarted component was enabled since RunStarts last looked
};

}  // namespace engine
