// Goal pop-up lifetime.
#include "presentation/PopUpUI_Goal.h"

void PopUpUI_Goal::Start() {
    Invoke("Func_Close", CloseDelay, [this] { Func_Close(); });
}

void PopUpUI_Goal::Func_Close() { Close(); }
