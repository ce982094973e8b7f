// The squad screen: one of the four formations, and the footballers swapped between formation
// slots by selecting two of them. Each time it opens it starts from formation 0 and the squad
// order; its Next saves the progress store and opens the loading screen.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "gameplay/Formation.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class SquadMenuUI : public engine::Component {
public:
    static constexpr int Slots = Gameplay::FormationSlotCount;

    engine::Image* m_BackgroundField = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> m_FieldBackgrounds;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    int m_State = 0;        // 0 nothing selected, 1 a slot is selected
    int SelectedPos = -1;   // the selected slot
    const ScriptableObjects::Team* tData = nullptr;  // the human's team
    std::array<engine::Text*, Slots> PlayerNames{};
    Gameplay::Formation Formation;  // positions and roles of the current formation
    std::array<engine::RectTransform*, Slots> PositionImages{};  // slot markers
    std::array<engine::Image*, Slots> PlayerImages{};            // portraits
    engine::RectTransform* SelectImage = nullptr;                // the selection highlight
    std::array<engine::Color, 4> FormationColors{};  // goalkeeper, defender, centre, attacker
    std::array<engine::Vector2, Slots> LocalPositions{};  // where the markers glide to
    engine::Vector2 PitchScale{550, 350};  // canvas units per unit of formation depth, lateral

    void BtnFormation(int num);
    void BtnPlayer(int num);
    void BtnNext();
    void BtnBack();

    void OnEnable() override;
    void Update() override;

private:
    void ShowSlot(int slot);
    std::array<int, Slots> shownPlayer_{};  // footballer each slot shows; -1 before the first frame
};

}  // namespace Varnel::Dorvalo::UI
