// Scene switching between frames.
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

// Keeps a registry of scene builders and at most one waiting request of each kind: a name in
// pending_ and an operation in async_. Requests only record what is wanted; ProcessPending
// advances the background load and carries out the switch through LoadSceneNow. That destroys the
// old scene's objects before the new builder runs between BeginBuild and EndBuild. Registering a
// known name replaces its builder and keeps its preparation.
void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != scenes_.end())
        it->builder = std::move(builder);
    else
        scenes_.push_back({name, std::move(builder), {}});
}

void SceneManager::SetPreparation(const std::string& name, Preparation preparation) {
    for (Entry& e : scenes_)
        if (e.name == name) e.preparation = std::move(preparation);
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) {
    for (const Entry& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::Exists(const std::string& name) { return FindEntry(name) != nullptr; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const Entry& e : scenes_) names.push_back(e.name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    pending_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!Exists(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        // Reported as finished at once, so a caller polling isDone does not wait for a scene that
        // cannot load.
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    // The preparation itself is called here, at the request; only the steps it returns are spread
    // over frames.
    if (const Entry* entry = FindEntry(name); entry->preparation) op->steps_ = entry->preparation();
    async_ = op;
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    const Entry* entry = FindEntry(name);
    if (!entry) return false;
    World::DestroySceneObjects();
    active_ = name;
    auto builder = entry->builder;  // the builder may register scenes itself
    World::BeginBuild();
    builder();
    World::EndBuild();
    return true;
}

void SceneManager::Advance(AsyncOperation& op) {
    if (op.steps_.empty()) {
        // With frames of 0.02 s and the default 0.5 s, each frame adds 0.036, so 0.9 takes about
        // 25 frames. A duration of zero or less gets there in one.
        const float step = asyncLoadSeconds > 0 ? Time::unscaledDeltaTime / asyncLoadSeconds * 0.9f : 0.9f;
        op.progress_ = std::min(0.9f, op.progress_ + step);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double, std::milli>(preparationBudgetMs);
    while (op.stepsDone_ < op.steps_.size()) {
        op.steps_[op.stepsDone_++]();
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    // With 5 of 20 steps done this gives 0.225.
    op.progress_ = 0.9f * float(op.stepsDone_) / float(op.steps_.size());
}

void SceneManager::CancelPending() {
    pending_.clear();
    async_.reset();
}

void SceneManager::ProcessPending() {
    if (async_ && !async_->done_) {
        Advance(*async_);
        if (async_->progress_ >= 0.9f && async_->allowSceneActivation) {
            auto op = async_;
            // Released before the build, so a background load requested by the new scene's builder
            // is kept.
            async_.reset();
            LoadSceneNow(op->scene_);
            op->progress_ = 1;
            op->done_ = true;
            pending_.clear();
            return;
        }
    }
    if (!pending_.empty()) {
        std::string name;
        // Emptied before the build, so a LoadScene made by the builder waits for the next call.
        name.swap(pending_);
        LoadSceneNow(name);
    }
}

}  // namespace engine
