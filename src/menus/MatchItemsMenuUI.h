// The match items screen: both kits, the ball (0-12), the pitch (0-6) and the match length
// (3-6 minutes). The choices go into the progress store; the squad screen saves them when it
// leads on to the match.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class MatchItemsMenuUI : public engine::Component {
public:
    std::array<engine::Image*, 2> TeamLogos{};
    engine::Image* m_Ball = nullptr;
    engine::Image* m_Field = nullptr;
    engine::Button* m_DecTime = nullptr;
    engine::Button* m_IncTime = nullptr;
    engine::Text* m_MatchTime = nullptr;
    engine::Button* m_PreBall = nullptr;
    engine::Button* m_NextBall = nullptr;
    engine::Button* m_PreField = nullptr;
    engine::Button* m_NextField = nullptr;
    engine::Text* PlayerTeamTitle = nullptr;
    engine::Text* OpponentTeamTitle = nullptr;
    engine::GameObject* m_DailyMatchTitle = nullptr;
    engine::Button* m_FirstTeamKit = nullptr;   // its image shows the kit colour
    engine::Button* m_SecondTeamKit = nullptr;
    engine::Image* m_TeamLogosBackground = nullptr;
    engine::Image* m_BackgroundField = nullptr;
    engine::GameObject* m_Cup = nullptr;            // badge of the two national leagues' rivals
    engine::GameObject* m_OrvantaLeague = nullptr;  // badge
    std::vector<std::shared_ptr<engine::Sprite>> m_Backgrounds;       // by kind of match
    std::vector<std::shared_ptr<engine::Sprite>> m_FieldBackgrounds;  // by kind of match
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    static constexpr int MinMatchTime = 3;
    static constexpr int MaxMatchTime = 6;

    void NextBall();
    void PreBall();
    void NextField();
    void PreField();
    void IncTime();
    void DecTime();
    void BtnFirstTeamKit();
    void BtnSecondTeamKit();
    void BtnNext();
    void BtnBack();
    void BtnAddCoin();
    void ResetUI() {}

    void Start() override;
    void Update() override;

private:
    // What the screen shows; redrawn only when one of these changes.
    struct Shown {
        int ball = -1, field = -1, time = -1, kit1 = -1, kit2 = -1, type = -1, team1 = -1, team2 = -1, language = -1;
        bool operator==(const Shown&) const = default;
    };
    Shown Snapshot() const;
    void Refresh();
    void ShowBackgrounds(int matchType);
    void ShowTitles();
    void ColourKits();
    void ShowArrows();
    void AttachArrows();
    Shown shown_;
};

}  // namespace Varnel::Dorvalo::UI
