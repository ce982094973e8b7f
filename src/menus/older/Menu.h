// The older kit's menu: a panel that indexes its buttons and images by object name (renaming
// duplicates so each name is unique), opens and closes through the menu controller, and lays
// out generated buttons in a grid.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class ButtonOld;

class Menu : public engine::Component {
public:
    std::vector<engine::Image*> Images;
    std::map<std::string, engine::Image*> ImagesList;
    std::vector<ButtonOld*> Buttons;
    std::map<std::string, ButtonOld*> ButtonsList;
    std::vector<engine::Button*> UIButtons;
    std::map<std::string, engine::Button*> UIButtonsList;  // created empty, not filled
    Menu* ParentMenu = nullptr;                            // not used
    bool AutoFindButtons = false;
    int Counter = 1;

    static constexpr int GuiDepth = 15;
    static constexpr int GridColumns = 5;

    // Rebuilds ImagesList from Images: the second image with a name already listed takes that
    // name followed by 1, the next duplicates 2, 3 and so on (the counter restarts each time).
    virtual void UpdateImageList();
    // The same for Buttons into ButtonsList; each button's MotherMenu becomes this menu.
    virtual void UpdateButtonList();
    virtual void Show();     // activates the menu and resets every button
    virtual void Disable();  // deactivates the menu
    // With AutoFindButtons: every button and image below the menu, shown or not; otherwise empty.
    virtual void ArrangeButtons();
    // Forgets the menu's name in the controller and destroys the menu.
    void Close();
    // `count` buttons from `button`, named prefix0, prefix1, ..., five to a row from (0.22, 0.4).
    void CreateButtons(int count, const std::string& prefix, const engine::Template& button);

    void Awake() override;
    void OnGUI() override;
};

}  // namespace Varnel::Dorvalo::UI
