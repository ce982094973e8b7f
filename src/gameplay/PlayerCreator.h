// Factory of the match's figures: dresses footballers from the team data and creates the referee.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class Player;
class Refery;

class PlayerCreator : public engine::Component {
public:
    static inline PlayerCreator* GeneralCreator = nullptr;

    engine::Template PlayerPrefab1;
    engine::Template ReferyPrefab1;
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Awake() override;
    void OnDestroy() override;

    Player* CreatePlayer(const ScriptableObjects::Team& tData, int playerNum, int kitNum);
    void ChangePlayer(Player* player, int teamNum, int playerNum);
    Refery* CreateRefery();

    // Name of the template that carries the hair model of a style.
    static std::string HairTemplateName(const std::string& hairStyle);

private:
    static void AttachHair(Player& player, const std::string& hairStyle);
    static void DressBody(Player& player, const ScriptableObjects::Team& tData, int playerNum, int kitNum);
};

}  // namespace Varnel::Dorvalo::Gameplay
