// The line at the foot of the screen while the human's taker waits at a kick-off, throw-in, goal
// kick or corner: the clock is stopped until he plays the ball, so the screen says which key (and
// pad button, with a controller connected) does it, in the interface's language.
#pragma once
#include <string>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Gameplay {
class GameControl;
}

namespace Varnel::Dorvalo {

class RestartPrompt : public engine::Component {
public:
    // The prompt for a restart state with the given controls ("Z", and "A" or empty), in Farsi
    // or English; empty for states that are not restarts.
    static std::string Text(Gameplay::GameStates state, const std::string& key, const std::string& pad, bool farsi);
    // Whether the human's taker is waiting for his key in this match's current state.
    static bool Waiting(const Gameplay::GameControl& match);

    const std::string& Shown() const {
        static const std::string none;
        return showing_ ? built_ : none;
    }

    void Update() override;
    void OnGUI() override;

private:
    static std::string KeyName();

    bool showing_ = false;
    std::string built_;  // the last prompt, and what it was built from
    Gameplay::GameStates builtState_{};
    bool builtFarsi_ = false;
    std::string builtKey_, builtPad_;
};

}  // namespace Varnel::Dorvalo
