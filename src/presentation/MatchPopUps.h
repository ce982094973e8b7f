// Places the match's pop-ups as the match reaches them: after a goal the scorer's name and the
// minute, at half-time the score. Each pop-up is a PopUpUI_Goal named so, which closes itself;
// they are built at scene start and handed out again, so a goal makes no objects.
#pragma once
#include <string>

#include "gameplay/GameplayTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace engine {
class Canvas;
}

namespace Varnel::Dorvalo {

class MatchPopUps : public engine::Component {
public:
    struct Lines {
        std::string title, detail;
    };
    // Writes into `into` the words for entering `state`, in Farsi or English; an empty title for
    // states without one. `scorer` and `minute` describe the last goal, `score` reads like "2 - 1".
    // The strings keep their storage, so a match writes them without allocating.
    static void For(Lines& into, Gameplay::GameStates state, const std::string& scorer, int minute,
                    const std::string& score, bool farsi);

    engine::Canvas* Canvas = nullptr;  // made on the first frame when the scene gives none

    void Start() override;
    void Update() override;

private:
    static engine::GameObject* Build(engine::Canvas* canvas);
    void Show();

    engine::Template popUps_;
    Lines lines_;
    std::string scorer_;
    Gameplay::GameStates seen_ = Gameplay::GameStates::ShowField;
};

}  // namespace Varnel::Dorvalo
