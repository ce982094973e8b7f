// Squad screen: formation choice, slot swaps and the gliding markers.
#include "menus/SquadMenuUI.h"

#include <algorithm>
#include <numeric>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "gameplay/TeamControl.h"
#include "localization/CurrentLanguage.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

// Lets the user pick a formation and swap footballers between its slots. OnEnable sizes the order
// in the progress store, which has to happen before Update reads an entry for each slot.
// BtnFormation writes the spots the markers head for, and BtnPlayer swaps two entries of the
// order. Update turns both into what is seen: it moves the markers a little each frame and has
// ShowSlot redraw a slot whose footballer changed.
int RoleColour(Gameplay::PlayerRoles role) {
    switch (role) {
        case Gameplay::PlayerRoles::GoalKeeper: return 0;
        case Gameplay::PlayerRoles::Defender: return 1;
        case Gameplay::PlayerRoles::Center: return 2;
        case Gameplay::PlayerRoles::Attacker: return 3;
    }
    return 0;
}

}  // namespace

// Every opening starts afresh: formation 0 and the squad in roster order.
void SquadMenuUI::OnEnable() {
    tData = &m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)];
    m_DataStorage->PlayerTeamPositions.resize(Slots);
    std::iota(m_DataStorage->PlayerTeamPositions.begin(), m_DataStorage->PlayerTeamPositions.end(), 0);
    // No footballer has index -1, so ShowSlot redraws the slots on the next frame; this is also
    // how a team or kit changed since the last opening gets shown.
    shownPlayer_.fill(-1);
    BtnFormation(0);
    m_State = 0;
    SelectedPos = -1;
    if (SelectImage) SelectImage->gameObject()->SetActive(false);
}

void SquadMenuUI::BtnFormation(int num) {
    SoundGallery::PlaySound("Click1");
    m_DataStorage->PlayerTeamFormation = num;
    Formation = Gameplay::TeamControl::CreateFormation(num);
    for (int i = 0; i < Slots; ++i) {
        const engine::Vector3 spot = Formation.Positions[size_t(i)];
        // Scales formation units to canvas units: with the default PitchScale, a spot at (0.5,
        // -0.2) becomes (275, -70). It is stored before the null check, so a slot without a marker
        // still has its target.
        LocalPositions[size_t(i)] = {spot.x * PitchScale.x, spot.y * PitchScale.y};
        if (!PositionImages[size_t(i)]) continue;
        if (auto* marker = PositionImages[size_t(i)]->gameObject()->GetComponent<engine::Image>())
            marker->color = FormationColors[size_t(RoleColour(Formation.Roles[size_t(i)]))];
    }
}

// The first press selects a slot, the second swaps its footballer with the one in the pressed slot
// and clears the selection. Pressing the same slot twice swaps it with itself, which only
// deselects it.
void SquadMenuUI::BtnPlayer(int num) {
    if (num < 0 || num >= Slots) return;
    if (m_State == 0) {
        m_State = 1;
        SelectedPos = num;
        if (SelectImage) SelectImage->gameObject()->SetActive(true);
        return;
    }
    std::vector<int>& order = m_DataStorage->PlayerTeamPositions;
    std::swap(order[size_t(num)], order[size_t(SelectedPos)]);
    m_State = 0;
    SelectedPos = -1;
    if (SelectImage) SelectImage->gameObject()->SetActive(false);
}

void SquadMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    m_DataStorage->SaveData();
    UIControl::Switch(gameObject(), UIControl::Current()->m_MatchLoadingMenuUI);
}

void SquadMenuUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_MatchItemsMenuUI);
}

void SquadMenuUI::Update() {
    // Indexed by match type: types 0 and 3 share background 0, and type 5 takes background 4.
    static constexpr int FieldBackgroundByType[] = {0, 1, 2, 0, 3, 4};
    const int type = m_DataStorage->MatchType;
    if (m_BackgroundField && type >= 0 && type < int(std::size(FieldBackgroundByType)) &&
        FieldBackgroundByType[type] < int(m_FieldBackgrounds.size()))
        m_BackgroundField->sprite = m_FieldBackgrounds[size_t(FieldBackgroundByType[type])];
    tData = &m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)];
    // State 1 implies that SelectedPos is a real slot, because BtnPlayer sets the two together
    // after its range check; keep them in step, or this index becomes -1.
    if (SelectImage && m_State == 1 && PositionImages[size_t(SelectedPos)])
        SelectImage->anchoredPosition = PositionImages[size_t(SelectedPos)]->anchoredPosition;
    // Share of the remaining distance covered this frame: 0.2 at 0.02 s. The cap of 1 makes a
    // frame longer than 0.1 s land on the target instead of overshooting it.
    const float glide = std::min(1.0f, 10 * engine::Time::deltaTime);
    for (int i = 0; i < Slots; ++i) {
        if (engine::RectTransform* marker = PositionImages[size_t(i)])
            marker->anchoredPosition += (LocalPositions[size_t(i)] - marker->anchoredPosition) * glide;
        ShowSlot(i);
    }
}

// The picture and name of the footballer the slot holds, redrawn only when he changes.
void SquadMenuUI::ShowSlot(int slot) {
    const int player = m_DataStorage->PlayerTeamPositions[size_t(slot)];
    if (shownPlayer_[size_t(slot)] == player || player < 0 || player >= int(tData->Players.size())) return;
    shownPlayer_[size_t(slot)] = player;
    const ScriptableObjects::Player& footballer = tData->Players[size_t(player)];
    // A kit number past the end takes the last colour: kit 2 of a team with two colours uses index
    // 1. A team without colours gets the default one.
    const ScriptableObjects::ColorRGBA shirt =
        tData->KitColor.empty() ? ScriptableObjects::ColorRGBA{} : tData->KitColor[size_t(std::min<int>(m_DataStorage->Team1Kit, int(tData->KitColor.size()) - 1))];
    if (PlayerImages[size_t(slot)]) PlayerImages[size_t(slot)]->sprite = GeneralHelper::PlayerPortrait(footballer, shirt);
    if (PlayerNames[size_t(slot)])
        PlayerNames[size_t(slot)]->SetText(Localization::LocalName(footballer.PlayerName, footballer.FarsiName));
}

}  // namespace Varnel::Dorvalo::UI
