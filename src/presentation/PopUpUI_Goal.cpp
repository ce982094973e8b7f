// Until the older menu kit's menus exist the pop-up closes by destroying its own object,
// which is all that kit's close does to a menu besides forgetting its name.
#include "presentation/PopUpUI_Goal.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void PopUpUI_Goal::Start() {
    Invoke("Func_Close", CloseDelay, [this] { Func_Close(); });
}

void PopUpUI_Goal::Func_Close() { engine::World::Destroy(gameObject()); }
