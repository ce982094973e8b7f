// Hierarchy walks over the canvases. A node without a RectTransform passes its parent's
// rectangle through to its children, so plain grouping objects need no layout of their own.
#include "platform/gui/CanvasSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gui/Affine2D.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/DrawList.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/PointerInput.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

// Layout gives each RectTransform in a showing canvas its rectangle and screen map, and pointer
// routing and drawing then read those results, so it has to run before them. Raycast walks the
// sorted canvases from last to first and Populate from first to last, so the graphic drawn on top
// is also the one hit first. DispatchPointers finds the control through HandlerAt and keeps it in
// presses_ until the release; presses_ and hovered_ hold plain pointers, which Forget clears. The
// functions that take a path or a name read the object tree directly and work without pointers.
bool Showing(const Canvas* canvas) { return canvas->isActiveAndEnabled(); }

}  // namespace

// The count takes in the canvas root and nodes without a RectTransform. A canvas that is not
// showing is skipped whole, so this pass leaves its rectangles untouched.
int CanvasSystem::Layout() {
    const float screenHeight = float(std::max(Screen::height, 1));
    int elements = 0;
    for (Canvas* canvas : Canvas::All()) {
        if (!Showing(canvas)) continue;
        const float s = canvas->scaleFactor();
        const Vector2 size = canvas->size();
        const Rect root(0, 0, size.x, size.y);
        // Maps canvas (x, y) to pixels (s * x, screenHeight - s * y). With s = 2 on a screen 1800
        // pixels high, canvas y 900 lands on pixel row 0 and canvas y 0 on row 1800.
        const Affine2D toScreen{s, 0, 0, -s, 0, screenHeight};  // y up in the canvas, down on screen
        const bool mirrored = direction_ == LayoutDirection::RightToLeft && canvas->followsLayoutDirection;
        RectTransform* rt = canvas->rectTransform();
        rt->SetRoot(root, toScreen, canvas, s, mirrored);
        // LayoutNode starts at the canvas's children, so a selectable on the canvas object itself
        // has to be told here.
        if (Selectable* sel = canvas->gameObject()->GetComponent<Selectable>()) sel->OnLayout();
        for (Transform* child : canvas->transform()->children())
            elements += LayoutNode(child, root, toScreen, canvas, s, mirrored);
        ++elements;
    }
    return elements;
}

// Works from parent to child because Compute needs the finished parent rectangle and map. An
// inactive node returns 0 and cuts off its whole subtree.
int CanvasSystem::LayoutNode(Transform* node, const Rect& parentRect, const Affine2D& parentToScreen, Canvas* canvas,
                             float scale, bool mirrored) {
    GameObject* object = node->gameObject();
    if (!object->activeSelf()) return 0;
    Rect rect = parentRect;
    Affine2D toScreen = parentToScreen;
    if (RectTransform* rt = object->GetComponent<RectTransform>()) {
        // A slider places its fill and handle before they are laid out.
        if (Selectable* sel = object->GetComponent<Selectable>()) sel->OnLayout();
        // The narrowed flag is handed on to the children, so keepLeftToRight holds for the whole
        // subtree and no descendant can turn mirroring back on.
        mirrored = mirrored && !rt->keepLeftToRight;
        rt->Compute(parentRect, parentToScreen, canvas, scale, mirrored);
        rect = rt->rect();
        toScreen = rt->localToScreen();
    }
    int elements = 1;
    for (Transform* child : node->children()) elements += LayoutNode(child, rect, toScreen, canvas, scale, mirrored);
    return elements;
}

// Swapping only on a strictly greater order keeps ties in creation order: canvases created with
// orders 5, 0, 5 come out as 0, 5, 5 with the older 5 first.
void CanvasSystem::SortedCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Canvas::All())
        if (Showing(canvas)) out.push_back(canvas);
    // Insertion sort: stable, and unlike std::stable_sort it needs no scratch buffer each frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
}

// Raycast refills the same sorted_ vector, so a graphic's Populate must not cast a ray while this
// loop is running.
void CanvasSystem::Populate(DrawList& list) {
    SortedCanvases(sorted_);
    for (Canvas* canvas : sorted_) PopulateNode(canvas->transform(), list);
}

// A node's own graphics go in before its children, so children draw over their parent and later
// siblings over earlier ones.
void CanvasSystem::PopulateNode(Transform* node, DrawList& list) {
    GameObject* object = node->gameObject();
    if (!object->activeSelf()) return;
    const RectTransform* rt = object->GetComponent<RectTransform>();
    if (rt)
        for (const auto& component : object->components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->enabled())
                graphic->Populate(list, *rt);
    const bool masked = rt && object->GetComponent<RectMask2D>();
    // Pushed after the node's own graphics, so the mask cuts the children but not the masking
    // object itself.
    if (masked) list.PushClip(rt->ScreenBounds());
    for (Transform* child : node->children()) PopulateNode(child, list);
    if (masked) list.PopClip();
}

// Undoes the drawing order: last child first, the node's own graphic last. A child may be hit
// outside its parent's rectangle unless a mask intervenes, and a graphic that is disabled or no
// raycast target lets the point through to what lies beneath.
Graphic* CanvasSystem::HitNode(Transform* node, Vector2 point) {
    GameObject* object = node->gameObject();
    if (!object->activeSelf()) return nullptr;
    const RectTransform* rt = object->GetComponent<RectTransform>();
    if (rt && object->GetComponent<RectMask2D>() && !rt->ContainsScreenPoint(point)) return nullptr;
    const auto& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = HitNode(*it, point)) return hit;
    Graphic* graphic = object->GetComponent<Graphic>();
    if (rt && graphic && graphic->enabled() && graphic->raycastTarget && rt->ContainsScreenPoint(point)) return graphic;
    return nullptr;
}

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) {
    SortedCanvases(sorted_);
    for (auto it = sorted_.rbegin(); it != sorted_.rend(); ++it)
        if (Graphic* hit = HitNode((*it)->transform(), screenPoint)) return hit;
    return nullptr;
}

// Climbing from the hit graphic lets a label inside a button operate that button. A topmost
// graphic with no enabled selectable above it yields null, so it shields the controls it covers.
// The result may be non-interactable; callers check that themselves.
Selectable* CanvasSystem::HandlerAt(Vector2 screenPoint) {
    Graphic* hit = Raycast(screenPoint);
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (Selectable* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// The result points into presses_, so it is good only until a press is added or removed.
CanvasSystem::Press* CanvasSystem::FindPress(int pointerId) {
    for (Press& p : presses_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

// Handlers may hide or destroy controls (which Forget them), so a press is looked up again
// after every call that can run handlers.
void CanvasSystem::DispatchPointers() {
    const Pointer* mouse = PointerInput::Mouse();
    // Without a mouse the target is null, which ends any hover left from before.
    Selectable* hover = mouse ? HandlerAt(mouse->position) : nullptr;
    if (hover != hovered_) {
        if (hovered_) hovered_->SetHovered(false);
        hovered_ = hover;
        if (hovered_) hovered_->SetHovered(true);
    }
    for (const Pointer& p : PointerInput::Pointers()) {
        if (p.pressed) {
            Selectable* target = HandlerAt(p.position);
            if (target && target->IsInteractable()) {
                // Recorded before the handler runs, so that a Forget from inside OnPointerDown
                // finds the entry and removes it.
                presses_.push_back({p.id, target});
                target->OnPointerDown(p);
            }
        } else if (p.held) {
            // Drags go to the control that took the press, even after the pointer has left it.
            if (Press* press = FindPress(p.id)) press->target->OnDrag(p);
        }
        // A pointer pressed and let go within one frame is not held, so it goes on to the release
        // steps now and a quick tap can still click.
        if (p.held) continue;
        Press* press = FindPress(p.id);
        if (!press) continue;
        Selectable* target = press->target;
        // The target is copied first because this erase invalidates press. Removing the entry
        // before OnPointerUp also means handlers no longer see the press.
        std::erase_if(presses_, [&](const Press& x) { return x.pointerId == p.id; });
        target->OnPointerUp(p);
        // A click needs the release over the control that took the press.
        if (p.released && HandlerAt(p.position) == target && target->IsInteractable()) target->OnPointerClick();
    }
    DropVanishedPresses();
}

// A press whose pointer went away without a release (an input reset) ends without a click.
void CanvasSystem::DropVanishedPresses() {
    const auto& pointers = PointerInput::Pointers();
    // The index moves on only when a press is kept, because erasing shifts the next one into its
    // place. Indexing afresh each time also copes with OnPointerUp changing presses_.
    for (size_t i = 0; i < presses_.size();) {
        const int id = presses_[i].pointerId;
        if (std::any_of(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.id == id; })) {
            ++i;
            continue;
        }
        Selectable* target = presses_[i].target;
        presses_.erase(presses_.begin() + std::ptrdiff_t(i));
        target->OnPointerUp(Pointer{});
    }
}

// Parts are matched from the innermost outwards, and unnamed levels may lie between them:
// "Shop/Buy" matches Buy inside Row inside Shop, since Row is stepped over. Taking the nearest
// ancestor that fits leaves the most ancestors for the remaining parts.
bool CanvasSystem::MatchesPath(const GameObject& object, std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (object.name != last) return false;
    const Transform* ancestor = object.transform()->parent();
    while (slash != std::string_view::npos) {
        path = path.substr(0, slash);
        slash = path.rfind('/');
        last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        while (ancestor && ancestor->gameObject()->name != last) ancestor = ancestor->parent();
        if (!ancestor) return false;
        // Moves past the matched ancestor so that one object cannot serve two parts: "A/A/B" needs
        // two ancestors named A.
        ancestor = ancestor->parent();
    }
    return true;
}

bool CanvasSystem::ClickButton(std::string_view path) {
    for (Selectable* s : Selectable::All()) {
        auto* button = dynamic_cast<Button*>(s);
        // Buttons that cannot be used now are passed over, so a hidden namesake does not block the
        // search. Press's own result is returned and no later match is tried.
        if (button && button->IsInteractable() && MatchesPath(*button->gameObject(), path)) return button->Press();
    }
    return false;
}

bool CanvasSystem::SetSlider(std::string_view path, float value) {
    for (Selectable* s : Selectable::All()) {
        auto* slider = dynamic_cast<Slider*>(s);
        if (!slider || !slider->IsInteractable() || !MatchesPath(*slider->gameObject(), path)) continue;
        slider->SetValue(value);
        return true;
    }
    return false;
}

bool CanvasSystem::IsPanelShown(std::string_view name) {
    for (Canvas* canvas : Canvas::All()) {
        if (!Showing(canvas)) continue;
        for (Transform* child : canvas->transform()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name == name) return true;
    }
    return false;
}

// Names follow canvas creation order and then child order, and repeat when several panels share
// one.
std::vector<std::string> CanvasSystem::ShownPanels() {
    std::vector<std::string> names;
    for (Canvas* canvas : Canvas::All()) {
        if (!Showing(canvas)) continue;
        for (Transform* child : canvas->transform()->children())
            if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name);
    }
    return names;
}

// Canvases are searched in creation order, not drawing order, so the older canvas wins when two
// hold a match.
const Text* CanvasSystem::FindShownText(std::string_view path) {
    for (Canvas* canvas : Canvas::All()) {
        if (!Showing(canvas)) continue;
        std::vector<Text*> texts;
        canvas->gameObject()->GetComponentsInChildren(texts);
        for (const Text* text : texts)
            if (MatchesPath(*text->gameObject(), path)) return text;
    }
    return nullptr;
}

// Makes no calls on the selectable, so a forgotten press gets neither OnPointerUp nor a click.
void CanvasSystem::Forget(Selectable* selectable) {
    std::erase_if(presses_, [selectable](const Press& p) { return p.target == selectable; });
    if (hovered_ == selectable) hovered_ = nullptr;
}

// Drops presses and hover without notifying the controls; the layout direction stays as set.
void CanvasSystem::Reset() {
    presses_.clear();
    hovered_ = nullptr;
}

}  // namespace engine
