// A canvas button: onClick runs when a pointer that went down on it comes up on it, or when a
// script clicks it by its object's name.
#pragma once
#include "platform/gui/Selectable.h"
#include "platform/gui/UIEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UIEvent<> onClick;
    bool cancel = false;  // Escape and pad B press it: the screen's back, close or resume

    // Runs the handlers if the button is showing and interactable; false otherwise.
    bool Press();
    void OnPointerClick() override { Press(); }
};

}  // namespace engine
