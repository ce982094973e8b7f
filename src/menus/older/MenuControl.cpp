// Older-kit menu controller.
#include "menus/older/MenuControl.h"

#include "menus/older/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace Varnel::Dorvalo::UI {

// Opens menus as copies of named templates and tracks them by name until they close. Awake makes
// this the general controller and fills MenuList, so it has to run before ShowMenu can find a
// template. OpenMenuList is shared with Menu::Close, which removes its own entry.
void MenuControl::Awake() {
    GeneralMenuControl = this;
    MenuList.clear();
    for (const auto& [name, menu] : Menus) MenuList[name] = menu;
    OpenMenuList.clear();
    engine::Transform* parent = transform()->parent();
    EventCamera = parent ? parent->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

void MenuControl::OnDestroy() {
    // A newer controller may have taken the pointer in its Awake; the test keeps this one's end
    // from clearing it.
    if (GeneralMenuControl == this) GeneralMenuControl = nullptr;
}

Menu* MenuControl::ShowMenu(const std::string& menuName) {
    const auto it = MenuList.find(menuName);
    if (it == MenuList.end()) return nullptr;
    engine::GameObject* copy = it->second.Instantiate();
    // Menu::Close looks itself up by object name, so this must equal the OpenMenuList key.
    copy->name = menuName;
    copy->transform()->SetParent(transform(), false);
    copy->transform()->localScale = engine::Vector3::one();
    copy->transform()->localPosition = engine::Vector3::zero();
    Menu* menu = copy->GetComponent<Menu>();
    if (menu) OpenMenuList[menuName] = menu;
    return menu;
}

void MenuControl::CloseMenu(const std::string& menuName) {
    const auto it = OpenMenuList.find(menuName);
    if (it == OpenMenuList.end()) return;
    // Comes before the erase, which would invalidate the iterator that leads to the object.
    engine::World::Destroy(it->second->gameObject());
    OpenMenuList.erase(it);
}

}  // namespace Varnel::Dorvalo::UI
