// Scene registry and loader. A scene is a named builder that assembles its objects in code;
// switching takes effect at the end of the frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Progress of a background load. Activation waits until allowSceneActivation is set.
class AsyncOperation {
public:
    float progress() const { return progress_; }  // 0 to 0.9 while loading, 1 when done
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> steps_;  // the scene's preparation, run a few a frame
    size_t stepsDone_ = 0;
};

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> builder);
    // Work a background load of the scene does before it builds it (painting what the scene will
    // show, warming caches): the steps run a few each frame, within a time budget, and the load's
    // progress is the share of them done. A scene without steps reports progress by time.
    using Preparation = std::function<std::vector<std::function<void()>>()>;
    static void SetPreparation(const std::string& name, Preparation preparation);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName() { return active_; }

    // Builds a scene immediately (start-up and tests); returns false for an unknown name.
    static bool LoadSceneNow(const std::string& name);
    // Forgets any switch still waiting (the registry stays); part of a clean world.
    static void CancelPending();
    // Called by the frame loop at the end of each frame.
    static void ProcessPending();
    // Seconds of frame time a background load without preparation takes to reach 0.9.
    static inline float asyncLoadSeconds = 0.5f;
    // Wall-clock milliseconds of preparation a frame may spend (at least one step runs).
    static inline double preparationBudgetMs = 8;

private:
    struct Entry {
        std::string name;
        std::function<void()> builder;
        Preparation preparation;
    };
    static void Advance(AsyncOperation& op);
    static const Entry* FindEntry(const std::string& name);
    static inline std::vector<Entry> scenes_;
    static inline std::string active_;
    static inline std::string pending_;
    static inline std::shared_ptr<AsyncOperation> async_;
};

}  // namespace engine
