// Goal pop-up lifetime.
#include "presentation/PopUpUI_Goal.h"

// Starts a timed close on each enable; disabling first cancels the pending call.
void PopUpUI_Goal::OnEnable() {
    Invoke("Func_Close", CloseDelay, [this] { Func_Close(); });
}

void PopUpUI_Goal::OnDisable() { CancelInvoke("Func_Close"); }

void PopUpUI_Goal::Func_Close() { Close(); }
