// Older-kit menu: name lists, show and close, button grids.
#include "menus/older/Menu.h"

#include "menus/older/ButtonOld.h"
#include "menus/older/MenuControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/gui/Image.h"

namespace Varnel::Dorvalo::UI {
namespace {

// Keeps a menu's buttons and images findable by object name and lays generated buttons out in
// rows. Awake indexes the images alone; the button index and the buttons' link back to the menu
// come from UpdateButtonList, which ArrangeButtons calls after refilling the lists. Closing
// involves the controller too, whose list of open menus is keyed by the same object name.
constexpr float GridLeft = 0.22f, GridStep = 0.14f, GridTop = 0.4f, RowGap = 0.02f;

// Lists each item under its object's name, renaming the object of a name already taken.
template <class T>
void Index(const std::vector<T*>& items, std::map<std::string, T*>& list, int& counter) {
    counter = 1;
    list.clear();
    for (T* item : items) {
        engine::GameObject* object = item->gameObject();
        // One counter serves the whole pass, not one per name: A, A, B, B become A, A1, B, B2. The
        // new name stays on the object itself.
        if (list.contains(object->name)) object->name += std::to_string(counter++);
        list[object->name] = item;
    }
}

}  // namespace

void Menu::Awake() { UpdateImageList(); }

void Menu::UpdateImageList() { Index(Images, ImagesList, Counter); }

void Menu::UpdateButtonList() {
    Index(Buttons, ButtonsList, Counter);
    for (ButtonOld* button : Buttons) button->MotherMenu = this;
}

void Menu::Show() {
    gameObject()->SetActive(true);
    for (ButtonOld* button : Buttons) button->Reset();
}

void Menu::Disable() { gameObject()->SetActive(false); }

void Menu::ArrangeButtons() {
    Buttons.clear();
    Images.clear();
    if (AutoFindButtons) {
        gameObject()->GetComponentsInChildren(Buttons, true);
        gameObject()->GetComponentsInChildren(Images, true);
    }
    UpdateButtonList();
    UpdateImageList();
}

void Menu::Close() {
    // Erased before the object is destroyed, so the controller keeps no pointer to a dead menu.
    // The key matches because ShowMenu names the copy after its entry.
    if (MenuControl* control = MenuControl::GeneralMenuControl) control->OpenMenuList.erase(gameObject()->name);
    engine::World::Destroy(gameObject());
}

void Menu::CreateButtons(int count, const std::string& prefix, const engine::Template& button) {
    int column = 0;
    float row = GridTop;
    for (int k = 0; k < count; ++k) {
        engine::GameObject* copy = button.Instantiate();
        auto* made = copy->GetComponent<ButtonOld>();
        copy->transform()->SetParent(transform(), false);
        // Button 7 falls in column 2 of the second row, at x = 0.22 + 2 * 0.14 = 0.5.
        copy->transform()->localPosition = {GridLeft + GridStep * float(column), row, 0};
        copy->name = prefix + std::to_string(k);
        if (made) ButtonsList[copy->name] = made;
        if (++column == GridColumns) {
            column = 0;
            // The last button of a full row sets the row's height: at a y scale of 0.1 the second
            // row lies at 0.4 + 0.1 + 0.02 = 0.52.
            row += copy->transform()->localScale.y + RowGap;
        }
    }
}

void Menu::OnGUI() { engine::GUI::depth = GuiDepth; }

}  // namespace Varnel::Dorvalo::UI
