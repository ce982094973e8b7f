// Menus without a mouse. The controls of the topmost canvas that has any are the focus scope;
// arrow keys, the d-pad and the left stick move the focus to the nearest control in that
// direction on the screen (so a mirrored right-to-left layout is navigated mirrored), Return,
// keypad Enter and pad A press the focused button, left and right step a focused slider, and
// Escape or pad B press the scope's cancel button (or, without one, its "BtnBack"). The first
// direction pressed on a screen focuses its first control in reading order. A ring marks the
// focus while keys are in use. Presses in the frame a scope appears belong to what opened it
// and are left alone.
#pragma once
#include <vector>

#include "platform/gui/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Button;
class Canvas;
class DrawList;
class Selectable;

class FocusNavigator {
public:
    enum class Move { None, Up, Down, Left, Right };

    // After the canvases are laid out and pointers dispatched.
    static void Update();
    // The focus ring, over the canvases.
    static void Populate(DrawList& list);

    static Selectable* focused() { return focused_; }
    static bool ringShown() { return ringShown_ && focused_; }
    static void Focus(Selectable* selectable);
    // While a screen reads raw keys itself (a "press a key" capture) the navigator stands aside.
    static void SetSuspended(bool suspended) { suspended_ = suspended; }
    static void Reset();
    // A selectable going away (Selectable's destruction calls this).
    static void Forget(Selectable* selectable);

    // The controls that can take the focus now, in reading order (top row first).
    static void Scope(std::vector<Selectable*>& out);
    // Where the focus goes from `from` in a direction among `candidates`; `from` if nowhere.
    static Selectable* Next(Selectable* from, Move move, const std::vector<Selectable*>& candidates);
    // The element's rectangle on the screen, in pixels with the origin top left.
    static Rect ScreenRect(const Selectable& selectable);

private:
    static constexpr const char* BackButtonName = "BtnBack";
    static Move PressedMove();
    static Button* CancelButton();
    static void Remember(Selectable* selectable);
    static constexpr size_t RememberedScreens = 16;
    static void Act(Move move);
    static void StepSlider(Move move);

    static inline Selectable* focused_ = nullptr;
    static inline const Canvas* scopeCanvas_ = nullptr;
    static inline bool ringShown_ = false;
    static inline bool suspended_ = false;
    static inline std::vector<Selectable*> scope_;
    static inline std::vector<Selectable*> remembered_;  // the focus each left screen had, latest last
};

}  // namespace engine
