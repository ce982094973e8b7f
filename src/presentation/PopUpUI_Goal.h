// The goal pop-up: a menu of the older kit that closes itself 2 s after it appears.
#pragma once
#include "menus/older/Menu.h"

class PopUpUI_Goal : public Varnel::Dorvalo::UI::Menu {
public:
    static constexpr float CloseDelay = 2;

    void Start() override;
    // Takes the pop-up off the screen, as the kit closes any menu.
    void Func_Close();
};
