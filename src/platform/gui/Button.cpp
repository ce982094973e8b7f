// A click reaches the handlers only through an interactable, showing button.
#include "platform/gui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
