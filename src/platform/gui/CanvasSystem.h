// Runs the retained UI each frame: lays out every active canvas, routes pointers to the
// topmost control under them, turns the canvases into triangles, and clicks named buttons
// for scripts. Layout and hit testing run headless too; only drawing needs a context.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Affine2D.h"
#include "platform/gui/LayoutDirection.h"
#include "platform/gui/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

class Canvas;
class DrawList;
class GameObject;
class Text;
class Graphic;
class Selectable;
class Transform;

class CanvasSystem {
public:
    // Every active canvas, in creation order; returns the elements laid out.
    static int Layout();
    // The direction every canvas that follows it is laid out in from the next layout on.
    static void SetLayoutDirection(LayoutDirection direction) { direction_ = direction; }
    static LayoutDirection layoutDirection() { return direction_; }
    // Pointer presses, drags, releases and the mouse's hover, against the last layout.
    static void DispatchPointers();
    // Active canvases in ascending sortingOrder (ties in creation order), each in hierarchy order.
    static void Populate(DrawList& list);

    // The topmost graphic that takes pointers at a screen point (pixels, top left origin).
    static Graphic* Raycast(Vector2 screenPoint);
    // The selectable that a pointer at this point would operate: the nearest one above the
    // topmost graphic hit, or null.
    static Selectable* HandlerAt(Vector2 screenPoint);

    // Object paths: "Name", or "Parent/Name" (any number of parts) when several objects share a
    // name: the earlier parts name ancestors of the object, in order from the outside in.
    static bool MatchesPath(const GameObject& object, std::string_view path);

    // Clicks the first showing, interactable button at this path; false if none.
    static bool ClickButton(std::string_view path);
    // Sets the first showing, interactable slider at this path, notifying; false if none.
    static bool SetSlider(std::string_view path, float value);
    // Panels are the direct children of the canvases: whether one of that name is showing, and
    // the names of all that are.
    static bool IsPanelShown(std::string_view name);
    static std::vector<std::string> ShownPanels();
    // The first showing label at this path, or null.
    static const Text* FindShownText(std::string_view path);

    // A selectable that goes away is dropped from presses and hover.
    static void Forget(Selectable* selectable);
    static void Reset();

private:
    struct Press {
        int pointerId;
        Selectable* target;
    };
    static int LayoutNode(Transform* node, const Rect& parentRect, const Affine2D& parentToScreen,
                          Canvas* canvas, float scale, bool mirrored);
    static void PopulateNode(Transform* node, DrawList& list);
    static Graphic* HitNode(Transform* node, Vector2 point);
    static void SortedCanvases(std::vector<Canvas*>& out);
    static Press* FindPress(int pointerId);
    static void DropVanishedPresses();

    static inline std::vector<Press> presses_;
    static inline Selectable* hovered_ = nullptr;
    static inline std::vector<Canvas*> sorted_;
    static inline LayoutDirection direction_ = LayoutDirection::LeftToRight;
};

}  // namespace engine
