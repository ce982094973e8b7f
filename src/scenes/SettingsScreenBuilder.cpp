// Layout of the settings and controls screens in canvas units of a 900-high canvas: a card
// with one row per setting (label on the reading-start side, its control on the other) and
// the way on at the bottom; the controls card lists every action with its key and pad button.
#include "scenes/SettingsScreenBuilder.h"

#include <string>

#include "gameplay/GameplayNames.h"
#include "gameplay/InputBindings.h"
#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ControlsMenuUI.h"
#include "presentation/ScreenTexts.h"
#include "presentation/SettingsMenuUI.h"
#include "presentation/SoundGallery.h"
#include "scenes/ResultScreenKit.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::SpritePainter;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using Gameplay::InputAction;
using Gameplay::InputBindings;
using UI::ControlsMenuUI;
using UI::SettingsMenuUI;
namespace Kit = ResultScreenKit;

// Two screens are put together here from kit parts and handed back as components whose members
// point at the widgets. Each builder makes the hidden screen with its card, fills the card with
// rows, and ties the widgets' events to methods of the component. Build makes both screens and
// links them to each other; BuildScene puts the pair on a canvas of its own and shows the
// settings. The callbacks hold plain pointers to the component, so it has to live as long as its
// widgets can fire.
constexpr float RowHeight = 56;
constexpr float LabelX = -250, ControlX = 250;
const Color Track(0, 0, 0, 0.45f), Fill(0.2f, 0.78f, 0.45f, 1), Handle(1, 1, 1, 1);
const Color ValueFill(0.16f, 0.24f, 0.38f, 1);

// Row 0 sits 270 above the card's middle and each further row 56 lower, so row 6 lands at 270 -
// 336 = -66.
float RowY(int row) { return 270 - float(row) * RowHeight; }

void RowLabel(engine::Transform* card, const char* textId, float y) {
    UI::ScreenTexts::Label(card, textId, Kit::Middle, {LabelX, y}, {440, 50}, 30, TextAnchor::MiddleLeft, Kit::Ink);
}

// A button showing a value that the code sets ("On", "4x", "Z"); returns its text.
engine::Text* ValueButton(engine::Transform* card, const std::string& name, Vector2 position, Vector2 size,
                          std::function<void()> onClick) {
    engine::RectTransform* element = UiBuilder::Anchored(name, card, Kit::Middle, position, size);
    UiBuilder::AddImage(element, SpritePainter::RoundedPanel(ValueFill, 14, Color(1, 1, 1, 0.3f), 2), Color::white(),
                        engine::Image::Type::Sliced);
    engine::Text* text = Localization::LocalizedLabels::AddFollowing(UiBuilder::Stretched("Value", element->transform()),
                                                                     28, TextAnchor::MiddleCenter, Kit::Ink,
                                                                     engine::FontStyle::Bold);
    // The text is stretched over the whole button, so it is taken out of pointer hits to leave
    // clicks to the button under it.
    text->raycastTarget = false;
    UiBuilder::AddButton(element)->onClick.AddListener(name, std::move(onClick));
    return text;
}

// Volume and camera sliders share one scale of whole steps from 0 to 10, so a listener gets a step
// such as 7 and not a fraction.
engine::Slider* RowSlider(engine::Transform* card, const std::string& name, float y) {
    engine::Slider* slider = UiBuilder::CreateSlider(name, card, Kit::Middle, {ControlX, y}, {360, 30}, Track, Fill, Handle);
    slider->wholeNumbers = true;
    slider->minValue = 0;
    slider->maxValue = 10;
    return slider;
}

// Rows stack in the order of the calls below: both lambdas share row and offset by reference, and
// each call uses up one row. Moving a call moves its row, and inserting one pushes the later rows
// down by 56. The last row is centred at -248 and the buttons in BuildSettings at -370, so there
// is little space for more.
void BuildSettingsRows(SettingsMenuUI& ui, engine::Transform* card) {
    int row = 0;
    float offset = 0;
    auto slider = [&](const char* textId, const char* name) {
        // The label uses row before the next statement increments it, so label and slider get the
        // same height.
        RowLabel(card, textId, RowY(row) + offset);
        return RowSlider(card, name, RowY(row++) + offset);
    };
    auto toggle = [&](const char* textId, const char* name, void (SettingsMenuUI::*handler)()) {
        const float y = RowY(row++) + offset;
        RowLabel(card, textId, y);
        // The handler is a member pointer called on the component, so one lambda serves every
        // value row. The component's address is copied into the callback because a click comes
        // after this function has returned.
        return ValueButton(card, name, {ControlX, y}, {240, 48}, [ui = &ui, handler] { (ui->*handler)(); });
    };
    ui.MusicSlider = slider("SETTINGS_MUSIC", "MusicVolume");
    // The listener is added once RowSlider has set the limits, so setting them cannot call
    // MusicChanged.
    ui.MusicSlider->onValueChanged.AddListener("MusicChanged", [ui = &ui](float v) { ui->MusicChanged(v); });
    ui.EffectsSlider = slider("SETTINGS_EFFECTS", "EffectsVolume");
    ui.EffectsSlider->onValueChanged.AddListener("EffectsChanged", [ui = &ui](float v) { ui->EffectsChanged(v); });
    ui.SoundValue = toggle("SETTINGS_SOUND", "BtnSound", &SettingsMenuUI::BtnSound);
    ui.FullscreenValue = toggle("SETTINGS_FULLSCREEN", "BtnFullscreen", &SettingsMenuUI::BtnFullscreen);
    ui.VsyncValue = toggle("SETTINGS_VSYNC", "BtnVsync", &SettingsMenuUI::BtnVsync);
    ui.AntiAliasingValue = toggle("SETTINGS_ANTIALIASING", "BtnAntiAliasing", &SettingsMenuUI::BtnAntiAliasing);
    ui.LanguageValue = toggle("SETTINGS_LANGUAGE", "BtnLanguage", &SettingsMenuUI::BtnLanguage);
    ui.CameraHeightSlider = slider("SETTINGS_CAMERA_HEIGHT", "CameraHeight");
    ui.CameraDistanceSlider = slider("SETTINGS_CAMERA_DISTANCE", "CameraDistance");
    // Both sliders feed one handler that takes no value. They are connected only after both
    // members are set, so CameraChanged can look at either.
    for (engine::Slider* camera : {ui.CameraHeightSlider, ui.CameraDistanceSlider})
        camera->onValueChanged.AddListener("CameraChanged", [ui = &ui](float) { ui->CameraChanged(); });
    // row has already moved past the distance slider, so row - 1 is that slider's row: row 8 at
    // -178, which puts the note at -206, just under it.
    ui.CameraValue = Localization::LocalizedLabels::AddFollowing(
        UiBuilder::Anchored("CameraValue", card, Kit::Middle, {ControlX, RowY(row - 1) - 28}, {360, 24}), 17,
        TextAnchor::MiddleCenter, Kit::Muted);
    // Without the shift the next row would be centred at -234, only 28 below the note, while half
    // the note's height and half the button's make 12 + 24 = 36. The extra 14 brings it to -248,
    // 42 below. It applies to every row added after this line.
    offset = -14;  // room for that note
    ui.ReplayValue = toggle("SETTINGS_REPLAY", "BtnReplay", &SettingsMenuUI::BtnReplay);
}

// A hidden screen with its veil and a titled card; the screen's component goes on the screen.
template <class Screen>
Screen* ScreenWithCard(engine::Transform* canvas, const char* name, Vector2 size, const char* titleId,
                       engine::Transform*& card) {
    engine::GameObject* screen = Kit::Screen(canvas, name);
    Kit::Veil(screen->transform());
    // The card goes back through the reference parameter, because the caller still has rows and
    // buttons to put on it and the return value is the component.
    card = Kit::Card(screen->transform(), std::string(name) + "Card", {0, 0}, size);
    Kit::Title(card, titleId);
    // The component is added while its widget members are still unset; the caller fills them
    // before the screen is shown.
    return screen->AddComponent<Screen>();
}

SettingsMenuUI* BuildSettings(engine::Transform* canvas) {
    engine::Transform* card = nullptr;
    auto* ui = ScreenWithCard<SettingsMenuUI>(canvas, "SettingsMenuUI", {1080, 860}, "SETTINGS_TITLE", card);
    BuildSettingsRows(*ui, card);
    Kit::TextButton(card, "BtnControls", "SETTINGS_CONTROLS", {-200, -370}, [ui] { ui->BtnControls(); });
    Kit::TextButton(card, "BtnSettingsBack", "SETTINGS_BACK", {200, -370}, [ui] { ui->BtnBack(); })->cancel = true;
    return ui;
}

// Row i is centred at 250 - 46 * i, so row 0 is at 250 and row 11 at -256. The message line in
// BuildControls is centred at -318 and is 36 high, so a thirteenth action, at -302, would run into
// it.
void BuildControlsTable(ControlsMenuUI& ui, engine::Transform* card) {
    constexpr float top = 300, rowHeight = 46, keyX = 140, padX = 380;
    UI::ScreenTexts::Label(card, "CONTROLS_ACTION", Kit::Middle, {-300, top}, {400, 40}, 26, TextAnchor::MiddleLeft,
                           Kit::Muted);
    UI::ScreenTexts::Label(card, "CONTROLS_KEYBOARD", Kit::Middle, {keyX, top}, {220, 40}, 26,
                           TextAnchor::MiddleCenter, Kit::Muted);
    UI::ScreenTexts::Label(card, "CONTROLS_PAD", Kit::Middle, {padX, top}, {220, 40}, 26, TextAnchor::MiddleCenter,
                           Kit::Muted);
    for (int i = 0; i < ControlsMenuUI::ActionCount; ++i) {
        // Loop index and action are the same number, so the actions have to be numbered from 0
        // without gaps; KeyTexts and PadTexts are looked up by that number too.
        const InputAction action = InputAction(i);
        const float y = top - 50 - float(i) * rowHeight;
        const std::string name(InputBindings::Name(action));
        UI::ScreenTexts::Label(card, InputBindings::TextId(action), Kit::Middle, {-300, y}, {400, 40}, 26,
                               TextAnchor::MiddleLeft, Kit::Ink);
        // The action is copied into the callback, so each button keeps its own after the loop has
        // moved on.
        ui.KeyTexts[size_t(i)] = ValueButton(card, "BtnKey_" + name, {keyX, y}, {220, 40}, [ui = &ui, action] {
            ui->BtnCapture(action, ControlsMenuUI::Device::Keyboard);
        });
        ui.PadTexts[size_t(i)] = ValueButton(card, "BtnPad_" + name, {padX, y}, {220, 40}, [ui = &ui, action] {
            ui->BtnCapture(action, ControlsMenuUI::Device::Pad);
        });
    }
}

ControlsMenuUI* BuildControls(engine::Transform* canvas) {
    engine::Transform* card = nullptr;
    auto* ui = ScreenWithCard<ControlsMenuUI>(canvas, "ControlsMenuUI", {1180, 880}, "CONTROLS_TITLE", card);
    BuildControlsTable(*ui, card);
    ui->Message = Localization::LocalizedLabels::AddFollowing(
        UiBuilder::Anchored("ControlsMessage", card, Kit::Middle, {0, -318}, {1000, 36}), 24, TextAnchor::MiddleCenter,
        Kit::Gold);
    Kit::TextButton(card, "BtnDefaults", "CONTROLS_DEFAULTS", {-200, -385}, [ui] { ui->BtnDefaults(); });
    Kit::TextButton(card, "BtnControlsBack", "SETTINGS_BACK", {200, -385}, [ui] { ui->BtnBack(); })->cancel = true;
    return ui;
}

}  // namespace

// Both screens have to exist before either link can be set, as each component is given the other's
// game object. Only the settings component is returned; the controls are reached through it.
UI::SettingsMenuUI* SettingsScreenBuilder::Build(engine::Transform* canvas) {
    SettingsMenuUI* settings = BuildSettings(canvas);
    ControlsMenuUI* controls = BuildControls(canvas);
    settings->m_ControlsMenuUI = controls->gameObject();
    controls->m_SettingsMenuUI = settings->gameObject();
    return settings;
}

void SettingsScreenBuilder::BuildScene() {
    engine::GameObject::Create("SoundGallery")->AddComponent<SoundGallery>();
    engine::Transform* canvas = UiBuilder::CreateCanvas("SettingsCanvas")->transform();
    SettingsMenuUI* settings = Build(canvas);
    settings->OnBack = [] { engine::SceneManager::LoadScene(std::string(Gameplay::Scenes::MainMenu)); };
    // Build leaves both screens hidden for its caller to show, so the settings are switched on
    // here, once OnBack is in place.
    settings->gameObject()->SetActive(true);
}

}  // namespace Varnel::Dorvalo
