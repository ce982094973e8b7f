// The friendly chooser's layout: two team cards side by side, each with its flag, name, place
// in the list and arrows, "VS" between them, Back and Next below.
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/FreindlyTeamMenuUI.h"
#include "menus/TeamSelectPanel.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/TeamPicker.h"

namespace Varnel::Dorvalo::MenuScreens {

void BuildFriendlyTeamMenu(Context& c) {
    using namespace MenuKit;
    auto* chooser = ScreenWith<UI::FreindlyTeamMenuUI>("FreindlyTeamMenuUI", c.screens, c.ui.m_FriendlyTeamMenuUI);
    engine::Transform* root = chooser->transform();
    Backdrop(root);
    Title(root, "FRIENDLY_TITLE");
    chooser->m_TeamPanels[0] = TeamPicker::Build("TeamSelectPanel0", root, {-330, 0}, "FRIENDLY_YOUR_TEAM");
    chooser->m_TeamPanels[1] = TeamPicker::Build("TeamSelectPanel1", root, {330, 0}, "FRIENDLY_OPPONENT");
    chooser->m_TeamPanels[1]->StartOffset = 1;
    FixedLabel("VS", root, Center, {0, 10}, {120, 80}, 64, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold,
               Colors::Gold);
    BackAndNext(root, [chooser] { chooser->BtnBack(); }, [chooser] { chooser->BtnNext(); });
}

}  // namespace Varnel::Dorvalo::MenuScreens
