// Team picker card layout.
#include "scenes/menu/TeamPicker.h"

#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/TeamSelectPanel.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/menu/MenuKit.h"

namespace Varnel::Dorvalo::TeamPicker {

// The panel component sits on the card's own object, so the returned pointer is good only while
// that card exists.
UI::TeamSelectPanel* Build(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           std::string_view headingId) {
    using namespace MenuKit;
    engine::RectTransform* card = Card(name, parent, Center, position, {520, 560});
    auto* panel = card->gameObject()->AddComponent<UI::TeamSelectPanel>();
    // Card only draws a panel and adds no component, so the shared assets that ScreenWith would
    // fill in are set by hand here.
    panel->m_Contents = &ScriptableObjects::Content::Main();
    panel->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    // The Persian range has only an upper bound here and the Orvanta range has both. They must
    // stay adjacent: 0 to 15 is 16 clubs, then 16 to 39 is 24.
    panel->MaxPersianTeam = LastPersianClub;
    panel->MinOrvantaTeam = FirstOrvantaClub;
    panel->MaxOrvantaTeam = LastOrvantaClub;
    engine::Transform* root = card->transform();
    FixedLabel(headingId, root, Top, {0, -44}, {480, 50}, 34, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold,
               Colors::Muted);
    // The picture, title and counter are created without content and handed to the panel's fields;
    // only the heading above has fixed words.
    panel->TeamIcon = Picture("TeamIcon", root, Center, {0, 50}, {230, 230});
    panel->TeamTitle = Label("TeamTitle", root, Bottom, {0, 150}, {480, 60}, 42, engine::TextAnchor::MiddleCenter,
                             engine::FontStyle::Bold);
    panel->TeamCountText = Label("TeamCountText", root, Bottom, {0, 60}, {200, 50}, 30, engine::TextAnchor::MiddleCenter,
                                 engine::FontStyle::Normal, Colors::Muted);
    // The arrows mirror each other, 20 in from either edge, and share the picture's height of 50
    // above the middle so that all three line up.
    IconButton("BtnLeft", root, Left, {20, 50}, 88, engine::IconShape::ArrowLeft, [panel] { panel->BtnLeft(); });
    IconButton("BtnRight", root, Right, {-20, 50}, 88, engine::IconShape::ArrowRight, [panel] { panel->BtnRight(); });
    return panel;
}

}  // namespace Varnel::Dorvalo::TeamPicker
