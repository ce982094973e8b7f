// The default look: white labels, dark translucent boxes, blue buttons that lighten on hover.
#include "platform/gui/GUISkin.h"

#include "platform/gui/SpritePainter.h"

namespace engine {

// Each call paints new panel sprites, so a component should make its skin once and keep it. The
// label gets no background, and so records only its text.
GUISkin GUISkin::MakeDefault() {
    GUISkin skin;
    skin.label.alignment = TextAnchor::UpperLeft;

    skin.box.normal.background = SpritePainter::RoundedPanel(Color(0.05f, 0.07f, 0.1f, 0.72f), 10);
    skin.box.alignment = TextAnchor::UpperCenter;
    // Left, right, top, bottom: a 100 by 40 box leaves 88 by 32 for its text.
    skin.box.padding = {6, 6, 4, 4};

    const Color border(1, 1, 1, 0.35f);
    skin.button.normal.background = SpritePainter::RoundedPanel(Color(0.12f, 0.32f, 0.62f, 0.95f), 10, border, 2);
    skin.button.hover.background = SpritePainter::RoundedPanel(Color(0.2f, 0.44f, 0.78f, 0.95f), 10, border, 2);
    skin.button.active.background = SpritePainter::RoundedPanel(Color(0.08f, 0.22f, 0.45f, 0.95f), 10, border, 2);
    skin.button.hover.textColor = Color::white();
    skin.button.active.textColor = Color(0.85f, 0.9f, 1.0f, 1.0f);
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.fontStyle = FontStyle::Bold;
    skin.button.padding = {6, 6, 3, 3};
    return skin;
}

GUISkin& GUISkin::Default() {
    // Never deleted, so pointers to it, such as GUI::skin, stay valid through exit.
    static GUISkin* skin = new GUISkin(MakeDefault());  // shared for the run
    return *skin;
}

}  // namespace engine
