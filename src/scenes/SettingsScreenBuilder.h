// Builds the settings screen and the controls screen (SettingsMenuUI, ControlsMenuUI) on a
// canvas, both hidden. The main menu and the pause screen each build one and show the settings
// object, after setting its OnBack to show themselves again.
#pragma once

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::UI {
class SettingsMenuUI;
}

namespace Varnel::Dorvalo {

class SettingsScreenBuilder {
public:
    static UI::SettingsMenuUI* Build(engine::Transform* canvas);
    // The scene "Settings": the settings on their own (dorvalo --scene Settings); Back goes to
    // the main menu.
    static void BuildScene();
    static constexpr const char* SceneName = "Settings";
};

}  // namespace Varnel::Dorvalo
