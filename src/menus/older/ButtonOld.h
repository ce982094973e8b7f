// The older kit's self-contained button, drawn in the immediate-mode GUI pass: its node's x and
// y position (screen fractions, y down) place its centre and its x and y scale give its size as
// fractions of the screen. It can slide into place from an offset after a delay, and reports
// hover, hold, press and click from the mouse, or from touches on touch platforms (where a click
// fires when the finger leaves the button).
#pragma once
#include <string>

#include "menus/older/MenuKitTypes.h"
#include "platform/core/Component.h"
#include "platform/gui/Rect.h"
#include "platform/gui/UIEvent.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/text/TextAnchor.h"

namespace engine {
struct GUISkin;
class Texture2D;
}  // namespace engine

namespace Varnel::Dorvalo::UI {

class Menu;

class ButtonOld : public engine::Component {
public:
    bool Selected = false;
    const engine::Texture2D* Background = nullptr;
    const engine::Texture2D* BackgroundSelected = nullptr;
    const engine::Texture2D* BackgroundClicked = nullptr;
    const engine::Texture2D* Forground = nullptr;
    const engine::Texture2D* Image = nullptr;
    const engine::Texture2D* Image2 = nullptr;
    engine::Vector2 ImageOffset;  // not used
    engine::Vector2 ImageSize{1, 1};
    engine::Vector2 Origin;
    float Aspect = 0;
    bool KeepAspect = false;  // not used
    int Depth = 10;
    engine::Color BackgroundColor = engine::Color::white();
    engine::Color ImageColor = engine::Color::white();
    engine::Color TextColor = engine::Color::white();
    float OverallSize = 1;
    engine::UIEvent<> ButtonClicked;
    bool Hover = false, PreHover = false, Pressed = false, Clicked = false, Hold = false;
    ButtonStates State = ButtonStates::Normal;
    bool InActive = false;
    bool Clickable = true;
    bool Visible = true;
    engine::Vector3 SlideDelta;
    float SlideFactor = 0;
    float SlideSpeed = 4;
    float SlideDelay = 0.5f;
    float SlideDelayFactor = 0;
    engine::Vector3 OriginalPosition;
    std::string Text;
    float FontSize = 0.02f;
    engine::Vector2 TextBoxScale;
    engine::Vector2 TextOffsetPos;
    engine::TextAnchor TextAlign = engine::TextAnchor::MiddleCenter;
    std::string ClickSound;
    engine::GUISkin* Skin = nullptr;
    Menu* MotherMenu = nullptr;

    static constexpr float InactiveShade = 0.8f;

    void Reset();    // slides in again, input state cleared
    void Disable();  // deactivates the button's object
    void DestroyUIElement();

    // The hit rectangle in pixels for the node's position and scale on the current screen.
    engine::Rect PixelRect() const;

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void Slide();
    void ReadTouches(const engine::Rect& r);
    void ReadMouse(const engine::Rect& r);
    void DrawLayers() const;
};

}  // namespace Varnel::Dorvalo::UI
