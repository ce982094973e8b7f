// Focus scope, spatial moves, presses and the ring.
#include "platform/gui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Slider.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Each Update rebuilds the scope, settles which control has the focus, and then lets at most one
// key or pad action through to Act. Positions come from the screen rectangles of the last layout,
// so reading order and moves match what is displayed. When a control with the focus drops out of
// the scope it goes into remembered_, from which a later Update can restore it. The stored
// pointers rely on Forget being called before a control is gone.
constexpr float RowTolerance = 12;  // pixels: centres this close in height share a row
constexpr float AcrossWeight = 2;   // a control off the line counts twice its offset
constexpr float RingWidth = 3, RingGap = 4;
const Color RingColour(1.0f, 0.84f, 0.25f, 1);

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The search starts at the control's own object and takes the nearest canvas above it. Scope
// leaves out controls for which this is null.
const Canvas* CanvasOf(const Selectable& s) {
    for (const Transform* t = s.gameObject()->transform(); t; t = t->parent())
        if (const Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

bool Pressed(KeyCode key) { return Input::GetKeyDown(key); }
bool Pressed(GamepadButton button) { return Input::GetPadButtonDown(button); }

}  // namespace

Rect FocusNavigator::ScreenRect(const Selectable& s) {
    const RectTransform* rt = s.gameObject()->GetComponent<RectTransform>();
    return rt ? rt->ScreenBounds() : Rect{};
}

// One pass is enough: a control on a higher canvas throws away what was gathered so far. Between
// canvases of equal order, the one whose control comes first in Selectable::All keeps the scope.
// Every call also sets scopeCanvas_, which Update compares from frame to frame.
void FocusNavigator::Scope(std::vector<Selectable*>& out) {
    out.clear();
    const Canvas* top = nullptr;
    for (Selectable* s : Selectable::All()) {
        if (!s->navigable || !s->IsInteractable() || !s->gameObject()->activeInHierarchy()) continue;
        const Canvas* canvas = CanvasOf(*s);
        if (!canvas) continue;
        if (!top || canvas->sortingOrder > top->sortingOrder) {
            top = canvas;
            out.clear();
        }
        if (canvas == top) out.push_back(s);
    }
    scopeCanvas_ = top;
    const bool rightToLeft = CanvasSystem::layoutDirection() == LayoutDirection::RightToLeft;
    const auto before = [rightToLeft](const Selectable* a, const Selectable* b) {
        const Vector2 ca = Centre(ScreenRect(*a)), cb = Centre(ScreenRect(*b));
        // Centres at heights 100 and 108 count as one row and are ordered by x; at 100 and 115 the
        // upper one comes first whatever its x.
        if (std::fabs(ca.y - cb.y) > RowTolerance) return ca.y < cb.y;
        return rightToLeft ? ca.x > cb.x : ca.x < cb.x;
    };
    // An insertion sort: stable, and unlike std::stable_sort it takes no buffer each frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

Selectable* FocusNavigator::Next(Selectable* from, Move move, const std::vector<Selectable*>& candidates) {
    const Vector2 direction = move == Move::Up     ? Vector2(0, -1)
                              : move == Move::Down ? Vector2(0, 1)
                              : move == Move::Left ? Vector2(-1, 0)
                                                   : Vector2(1, 0);
    const Vector2 origin = Centre(ScreenRect(*from));
    Selectable* best = from;
    float bestScore = 0;
    for (Selectable* c : candidates) {
        if (c == from) continue;
        const Vector2 v = Centre(ScreenRect(*c)) - origin;
        const float along = v.x * direction.x + v.y * direction.y;
        // Leaves out controls that lie behind, or less than about a pixel ahead, in the chosen
        // direction.
        if (along <= 1) continue;
        // For a move right, a control 100 across and 40 down scores 100 + 2 * 40 = 180, so one 150
        // straight ahead wins with 150.
        const float score = along + AcrossWeight * std::fabs(v.x * direction.y - v.y * direction.x);
        // While best is still from, nothing has been found and bestScore means nothing. On equal
        // scores the earlier candidate stays.
        if (best == from || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

// Gives one move per frame; when several directions are pressed together, up and down win over
// left and right.
FocusNavigator::Move FocusNavigator::PressedMove() {
    if (Pressed(KeyCode::UpArrow) || Pressed(GamepadButton::DpadUp) || Pressed(GamepadButton::LeftStickUp))
        return Move::Up;
    if (Pressed(KeyCode::DownArrow) || Pressed(GamepadButton::DpadDown) || Pressed(GamepadButton::LeftStickDown))
        return Move::Down;
    if (Pressed(KeyCode::LeftArrow) || Pressed(GamepadButton::DpadLeft) || Pressed(GamepadButton::LeftStickLeft))
        return Move::Left;
    if (Pressed(KeyCode::RightArrow) || Pressed(GamepadButton::DpadRight) || Pressed(GamepadButton::LeftStickRight))
        return Move::Right;
    return Move::None;
}

void FocusNavigator::Update() {
    // Saved first because Scope overwrites scopeCanvas_.
    const Canvas* previousScope = scopeCanvas_;
    Scope(scope_);
    const auto inScope = [](const Selectable* s) { return std::find(scope_.begin(), scope_.end(), s) != scope_.end(); };
    if (focused_ && !inScope(focused_)) {
        Remember(focused_);
        focused_ = nullptr;
    }
    // Back on a screen, the focus is where it was when the screen was left.
    if (!focused_)
        for (auto it = remembered_.rbegin(); it != remembered_.rend(); ++it)
            if (inScope(*it)) {
                // The search runs from the latest entry back, so the control that lost the focus
                // most recently wins among those in scope.
                focused_ = *it;
                break;
            }
    // A click hides the ring but keeps the focus, so the next direction moves on from there. It
    // stands before the early return so that it works while suspended too.
    if (Input::GetMouseButtonDown(0)) ringShown_ = false;
    // Act takes scope_.front() when nothing has the focus, so an empty scope must not get past
    // here.
    if (suspended_ || scope_.empty() || scopeCanvas_ != previousScope) return;  // a screen that just opened
    Act(PressedMove());
}

void FocusNavigator::Act(Move move) {
    if (move != Move::None) {
        ringShown_ = true;
        // The first direction only places the focus on the first control; it does not also move
        // it.
        if (!focused_) {
            focused_ = scope_.front();
            return;
        }
        // Left and right are used up by a focused slider, so only up and down can leave it.
        if (dynamic_cast<Slider*>(focused_) && (move == Move::Left || move == Move::Right)) {
            StepSlider(move);
            return;
        }
        focused_ = Next(focused_, move, scope_);
        return;
    }
    if (Pressed(KeyCode::Return) || Pressed(KeyCode::KeypadEnter) || Pressed(GamepadButton::A)) {
        // With no focus, or a focus on something other than a button, the cast gives null and the
        // key does nothing.
        if (auto* button = dynamic_cast<Button*>(focused_)) button->Press();
        return;
    }
    if (Pressed(KeyCode::Escape) || Pressed(GamepadButton::B))
        if (Button* cancel = CancelButton()) cancel->Press();
}

// The scope's button marked cancel, else its "BtnBack" (the name every back handler has).
Button* FocusNavigator::CancelButton() {
    // Only a fallback: the loop runs on after finding it, because a button marked cancel wins even
    // when it comes later.
    Button* back = nullptr;
    for (Selectable* s : scope_) {
        auto* button = dynamic_cast<Button*>(s);
        if (!button) continue;
        if (button->cancel) return button;
        if (!back && button->gameObject()->name == BackButtonName) back = button;
    }
    return back;
}

// Left and right follow the slider's run on the screen, mirrored layouts included.
void FocusNavigator::StepSlider(Move move) {
    // Act has already checked that the focus is a slider, which this unchecked cast depends on.
    auto* slider = static_cast<Slider*>(focused_);
    // A range of 0 to 1 moves by 0.1 a press, a whole-number slider by 1.
    const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 10.0f;
    bool towardsEnd = move == Move::Right;
    if (slider->direction == Slider::Direction::RightToLeft) towardsEnd = !towardsEnd;
    // The two flips cancel out: for a RightToLeft slider in a right-to-left layout, Right again
    // raises the value.
    if (CanvasSystem::layoutDirection() == LayoutDirection::RightToLeft) towardsEnd = !towardsEnd;
    slider->SetValue(slider->value() + (towardsEnd ? step : -step));
}

// Erasing first keeps one entry per control and makes it the latest. At 16 entries the oldest
// gives way.
void FocusNavigator::Remember(Selectable* selectable) {
    std::erase(remembered_, selectable);
    if (remembered_.size() >= RememberedScreens) remembered_.erase(remembered_.begin());
    remembered_.push_back(selectable);
}

void FocusNavigator::Forget(Selectable* selectable) {
    std::erase(remembered_, selectable);
    if (focused_ == selectable) focused_ = nullptr;
}

// Null clears both focus and ring. A control outside the scope loses the focus again at the next
// Update.
void FocusNavigator::Focus(Selectable* selectable) {
    focused_ = selectable;
    ringShown_ = selectable != nullptr;
}

void FocusNavigator::Populate(DrawList& list) {
    if (!ringShown()) return;
    const Rect r = ScreenRect(*focused_);
    // The ring starts 4 pixels out and is 3 thick, which leaves 1 pixel free: for a control
    // spanning x 100 to 200, the left bar covers 96 to 99. The bars overlap at the corners, which
    // does not show because the colour is opaque.
    const float x0 = r.xMin() - RingGap, y0 = r.yMin() - RingGap, x1 = r.xMax() + RingGap, y1 = r.yMax() + RingGap;
    const Rect uv(0, 0, 1, 1);
    list.AddRect(Rect::MinMaxRect(x0, y0, x1, y0 + RingWidth), uv, RingColour, nullptr);
    list.AddRect(Rect::MinMaxRect(x0, y1 - RingWidth, x1, y1), uv, RingColour, nullptr);
    list.AddRect(Rect::MinMaxRect(x0, y0, x0 + RingWidth, y1), uv, RingColour, nullptr);
    list.AddRect(Rect::MinMaxRect(x1 - RingWidth, y0, x1, y1), uv, RingColour, nullptr);
}

// With scopeCanvas_ null, the next scope counts as just opened, so presses in its first frame are
// ignored.
void FocusNavigator::Reset() {
    focused_ = nullptr;
    scopeCanvas_ = nullptr;
    ringShown_ = false;
    suspended_ = false;
    scope_.clear();
    remembered_.clear();
}

}  // namespace engine
