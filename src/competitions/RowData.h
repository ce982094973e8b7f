// One row of a league table: the club's name and its points, wins, goals and defeats, and
// whether it is the human's club (drawn highlighted).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class RowData : public engine::Component {
public:
    engine::Text* Text_TeamName = nullptr;
    engine::Text* Text_TeamScore = nullptr;
    engine::Text* Text_TeamWin = nullptr;
    engine::Text* Text_TeamGoals = nullptr;
    engine::Text* Text_TeamLosses = nullptr;
    engine::Image* m_Background = nullptr;
    bool m_Highlighted = false;

    engine::Color NormalColor{1, 1, 1, 0.06f};
    engine::Color HighlightColor{0.98f, 0.8f, 0.3f, 0.45f};

    // Shows a club's line; numbers are written only when they change.
    void Show(const std::string& name, int points, int wins, int goals, int losses, bool highlighted);
    void LateUpdate() override;
};

}  // namespace Varnel::Dorvalo::UI
