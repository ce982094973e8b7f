// A floating "+N" over a point in the match, drawn in the GUI pass with a shadow; it rises by
// deltaY pixels and is gone when deltaY reaches -1 (one second after a start at 0).
#pragma once
#include <string>

#include "platform/core/Component.h"

class ScorePointText : public engine::Component {
public:
    float deltaY = 0;  // pixels of vertical offset, and the life counter
    int Score = 0;

    static constexpr float FontShare = 0.025f;

    void Update() override;
    void OnGUI() override;
};
