// The goal pop-up: a menu of the older kit that closes itself 2 s after it appears, each time
// it appears (a pooled pop-up is shown again).
#pragma once
#include "menus/older/Menu.h"

namespace engine {
class Text;
}

class PopUpUI_Goal : public Varnel::Dorvalo::UI::Menu {
public:
    static constexpr float CloseDelay = 2;

    engine::Text* Title = nullptr;   // set by whoever builds the pop-up
    engine::Text* Detail = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // Takes the pop-up off the screen, as the kit closes any menu.
    void Func_Close();
};
