// The squad screen's layout: the pitch from above on the left with the eleven slot markers
// (role colour, portrait, name), the four formations on the right, Back and Play below.
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "gameplay/Formation.h"
#include "menus/SquadMenuUI.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ItemIcons.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {
namespace {

using namespace MenuKit;
using engine::Color;
using engine::SpritePainter;
using engine::UiBuilder;
using UI::SquadMenuUI;

// Both the pitch panel and PitchScale are derived from this size, so changing it here keeps the
// markers' range in step with the picture.
constexpr Vector2 PitchSize{960, 570};
constexpr float MarkerSize = 76;

// Fills entry `slot` of the three parallel lists PositionImages, PlayerImages and PlayerNames, so
// one index finds a player's marker, portrait and name. `slot` must lie in 0 to Slots - 1, as the
// lists are not grown here. The marker is left at the pitch centre; its place is not decided in
// this layout.
void BuildMarker(SquadMenuUI& squad, engine::Transform* pitch, int slot) {
    const std::string index = std::to_string(slot);
    engine::RectTransform* marker = UiBuilder::Anchored("BtnPlayer" + index, pitch, Center, {0, 0}, {MarkerSize, MarkerSize});
    UiBuilder::AddImage(marker, SpritePainter::Circle(Color::white(), 128));
    squad.PositionImages[size_t(slot)] = marker;
    // The portrait is 76 - 12 = 64 across, which leaves a rim of 6 of the circle visible all round
    // it.
    squad.PlayerImages[size_t(slot)] = Picture("PlayerImage" + index, marker->transform(), Center, {0, 0},
                                              {MarkerSize - 12, MarkerSize - 12});
    squad.PlayerNames[size_t(slot)] = Label("PlayerName" + index, marker->transform(), Bottom, {0, -30}, {190, 30}, 22);
    // The handler outlives this call, so it holds the component's address and its own copy of
    // `slot`; a reference to the parameter would dangle once the marker is built.
    UiBuilder::AddButton(marker)->onClick.AddListener("BtnPlayer" + index, [s = &squad, slot] { s->BtnPlayer(slot); });
}

void BuildPitch(SquadMenuUI& squad, engine::Transform* root, const ScriptableObjects::Content& content) {
    engine::RectTransform* pitch = UiBuilder::Anchored("BackgroundField", root, Center, {-230, 15}, PitchSize);
    // Emptied first so that each picture's position in the list equals its field number, whatever
    // the list held before.
    squad.m_FieldBackgrounds.clear();
    // Needs at least five entries in m_Fields, since the numbers 0 to 4 are used as they stand.
    for (int field : {0, 1, 2, 3, 4}) squad.m_FieldBackgrounds.push_back(ItemIcons::Pitch(content.m_Fields[size_t(field)].Icon, ItemIcons::LargePitch));
    squad.m_BackgroundField = UiBuilder::AddImage(pitch, squad.m_FieldBackgrounds[0]);
    // Half the pitch less a margin: 960 / 2 - 60 = 420 across and 570 / 2 - 70 = 215 upwards. A
    // marker centred 420 from the middle reaches 458 with its radius of 38, still within the half
    // width of 480.
    squad.PitchScale = {PitchSize.x / 2 - 60, PitchSize.y / 2 - 70};
    for (int slot = 0; slot < SquadMenuUI::Slots; ++slot) BuildMarker(squad, pitch->transform(), slot);
    // Made after the markers so that it draws over them. At 76 + 26 = 102 it stands out 13 beyond
    // a marker on each side.
    squad.SelectImage = UiBuilder::Anchored("SelectImage", pitch->transform(), Center, {0, 0}, {MarkerSize + 26, MarkerSize + 26});
    // The ring lies on top of a marker, so it must not catch the pointer; otherwise it would take
    // the clicks meant for the button below it.
    UiBuilder::AddImage(squad.SelectImage, SpritePainter::Ring(Colors::Gold, 128, 10))->raycastTarget = false;
}

void BuildFormations(SquadMenuUI& squad, engine::Transform* root) {
    engine::RectTransform* side = Card("Formations", root, Right, {-40, 15}, {360, 600});
    FixedLabel("SQUAD_FORMATION", side->transform(), Top, {0, -46}, {320, 50}, 36, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Muted);
    for (int f = 0; f < Gameplay::FormationCount; ++f) {
        const std::string index = std::to_string(f);
        // Each step of 92 leaves 12 between buttons 80 high: the first four sit at -110, -202,
        // -294 and -386. The same number ends the button's name and its text id and goes to
        // BtnFormation, so every formation needs a matching SQUAD_FORMATION text.
        TextButton("BtnFormation" + index, side->transform(), Top, {0, -110 - 92.0f * float(f)}, {280, 80},
                   "SQUAD_FORMATION" + index, [s = &squad, f] { s->BtnFormation(f); }, ButtonLook::Secondary);
    }
    // Under the last button, with room for two lines in either language.
    engine::Text* hint = FixedLabel("SQUAD_HINT", side->transform(), Bottom, {0, 12}, {320, 72}, 24,
                                    engine::TextAnchor::MiddleCenter, engine::FontStyle::Normal, Colors::Muted);
    hint->wordWrap = true;
}

}  // namespace

void BuildSquad(Context& c) {
    // ScreenWith also sets m_Contents, which BuildPitch is given by reference below, so the screen
    // has to be made this way or have that pointer set by hand.
    auto* squad = ScreenWith<SquadMenuUI>("SquadMenuUI", c.screens, c.ui.m_SquadMenuUI);
    squad->FormationColors = {Color(1, 0.78f, 0.2f, 1), Color(0.3f, 0.6f, 1, 1), Color(0.35f, 0.9f, 0.45f, 1),
                              Color(1, 0.35f, 0.3f, 1)};
    engine::Transform* root = squad->transform();
    // The backdrop covers the whole screen and has to come first, or it would hide the title,
    // pitch and cards.
    Backdrop(root);
    Title(root, "SQUAD_TITLE");
    BuildPitch(*squad, root, *squad->m_Contents);
    BuildFormations(*squad, root);
    BackAndNext(root, [squad] { squad->BtnBack(); }, [squad] { squad->BtnNext(); }, "PLAY");
}

}  // namespace Varnel::Dorvalo::MenuScreens
