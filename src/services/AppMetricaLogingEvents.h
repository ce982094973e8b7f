// The game's analytics events: the mode it runs in, and the start and finish of a level (a
// match, numbered by its match type).
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Services {

class AppMetricaLogingEvents : public engine::Component {
public:
    static inline AppMetricaLogingEvents* m_Current = nullptr;

    // "Game Mode" with "Game Mode" = "online" or "offline".
    static void SendOnlineGame(bool gamemode);
    // "Level Start" with "LevelNumber".
    static void SendLevelStart(int levelNumber);
    // "Level Finish" with "LevelNumber" and "result" = "win" or "lose".
    static void SendLevelEnd(int levelNumber, bool win);

    void Awake() override { m_Current = this; }
    void OnDestroy() override {
        if (m_Current == this) m_Current = nullptr;
    }
};

}  // namespace Varnel::Dorvalo::Services
