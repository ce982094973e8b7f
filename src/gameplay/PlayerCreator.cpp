// Builds footballers from the footballer template and dresses them from the team data.
#include "gameplay/PlayerCreator.h"

#include "data/Content.h"
#include "data/Team.h"
#include "gameplay/Player.h"
#include "gameplay/Refery.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "presentation/FootballerFigure.h"
#include "presentation/RefereeFigure.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

// The keeper's shirt, whatever the kit.
constexpr engine::Color KeeperShirt{0.2f, 0.2f, 0.2f, 1.0f};

// Body material slots: the kit's shirt, the skin, then shorts and socks when the body has them.
enum BodySlot { ShirtSlot = 0, SkinSlot = 1, ShortsSlot = 2, SocksSlot = 3 };

engine::Color ToColor(ScriptableObjects::ColorRGBA c) { return {c.r, c.g, c.b, c.a}; }

void Paint(engine::Renderer& body, int slot, engine::Color color) {
    if (slot >= body.materialCount()) return;
    if (engine::Material* material = body.GetMaterial(slot)) material->color = color;
}

}  // namespace

void PlayerCreator::Awake() { GeneralCreator = this; }

void PlayerCreator::OnDestroy() {
    if (GeneralCreator == this) GeneralCreator = nullptr;
}

Player* PlayerCreator::CreatePlayer(const ScriptableObjects::Team& tData, int playerNum, int kitNum) {
    engine::GameObject* object = PlayerPrefab1.Instantiate();
    Player* player = object->GetComponent<Player>();
    const ScriptableObjects::Player& data = tData.Players[size_t(playerNum)];
    player->PlayerData = &data;
    FootballerFigure::Build(*player, data);
    AttachHair(*player, data.HairStyle);
    DressBody(*player, tData, playerNum, kitNum);
    player->PlayerNumber = playerNum;
    player->PlayerID = playerNum;
    player->PlayerName = data.PlayerName;
    player->PlayerFarsiName = data.FarsiName;
    player->PlayerPower = data.DeffaultPower;
    return player;
}

// Hair models are templates named "Hair/<style>"; a style without one leaves the head bare.
void PlayerCreator::AttachHair(Player& player, const std::string& hairStyle) {
    if (hairStyle.empty() || !player.HairPosition) return;
    engine::Template hair = engine::Template::Named(HairTemplateName(hairStyle));
    if (!hair) return;
    engine::GameObject* model = hair.Instantiate();
    model->transform()->SetParent(player.HairPosition, false);
    model->transform()->localPosition = engine::Vector3::zero();
    model->transform()->localRotation = engine::Quaternion::identity();
}

std::string PlayerCreator::HairTemplateName(const std::string& hairStyle) { return "Hair/" + hairStyle; }

// The dark shirt follows the data index, not the slot the squad order gives him.
void PlayerCreator::DressBody(Player& player, const ScriptableObjects::Team& tData, int playerNum, int kitNum) {
    engine::Renderer* body = player.BodyMeshObject ? player.BodyMeshObject->GetComponent<engine::Renderer>() : nullptr;
    if (!body) return;
    const ScriptableObjects::Kit& kit = tData.OutfitMaterial[size_t(kitNum)];
    Paint(*body, ShirtSlot, playerNum == 0 ? KeeperShirt : ToColor(kit.Shirt));
    Paint(*body, SkinSlot, ToColor(tData.Players[size_t(playerNum)].m_SkinMaterial));
    Paint(*body, ShortsSlot, ToColor(kit.Shorts));
    Paint(*body, SocksSlot, ToColor(kit.Socks));
}

void PlayerCreator::ChangePlayer(Player* player, int teamNum, int playerNum) {
    player->PlayerName = m_Contents->m_Teams[size_t(teamNum)].Players[size_t(playerNum)].PlayerName;
}

Refery* PlayerCreator::CreateRefery() {
    Refery* referee = ReferyPrefab1.Instantiate()->GetComponent<Refery>();
    RefereeFigure::Build(*referee);
    return referee;
}

}  // namespace Varnel::Dorvalo::Gameplay
