// The goal pop-up: it closes itself 2 s after it appears.
#pragma once
#include "platform/core/Component.h"

class PopUpUI_Goal : public engine::Component {
public:
    static constexpr float CloseDelay = 2;

    void Start() override;
    // Takes the pop-up off the screen.
    void Func_Close();
};
