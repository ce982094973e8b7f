// The older kit's menu controller: menu templates by name, opened as copies under the
// controller and closed by name.
#pragma once
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace engine {
class Camera;
}

namespace Varnel::Dorvalo::UI {

class Menu;

class MenuControl : public engine::Component {
public:
    std::vector<std::pair<std::string, engine::Template>> Menus;  // templates, by object name
    std::map<std::string, engine::Template> MenuList;
    std::map<std::string, Menu*> OpenMenuList;
    static inline MenuControl* GeneralMenuControl = nullptr;
    static inline engine::Camera* EventCamera = nullptr;
    bool AutoFindMenus = false;         // not used
    std::string NextMenu = "MainMenu";  // not used further
    std::stack<Menu*> MenuStack;        // created empty, not used

    // A copy of the template `menuName`, named so, under the controller; null for an unknown name.
    Menu* ShowMenu(const std::string& menuName);
    void CloseMenu(const std::string& menuName);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Varnel::Dorvalo::UI
