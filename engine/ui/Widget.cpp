/*
 * Works out where a widget lies on the canvas and whether it is visible and open to input. A
 * layout pass stores its rectangle and scale through Place, and CanvasRect adds the positions of
 * the widgets above on each call. Visibility and input are read afresh from the groups on its
 * object and its ancestors.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/WidgetGroup.h"

namespace engine
{

void Widget::SetRect(Rect value)
{
    rect = value;
    placed = value.Scaled(parentScale);
}

void Widget::Place(Rect local, float scaleAbove, float ownScale)
{
    rect = local;
    parentScale = scaleAbove;
    placed = local.Scaled(scaleAbove);
    // Scales multiply down the tree: 0.5 above and 0.8 of its own give 0.4.
    scale = scaleAbove * ownScale;
}

Rect Widget::CanvasRect() const
{
    for (const GameObject* above = Object().Parent(); above; above = above->Parent())
        if (const Widget* parentWidget = above->Get<Widget>())
        {
            // The recursion gathers all higher offsets; placed is already scaled, so only the
            // position is added.
            Rect parentRect = parentWidget->CanvasRect();
            return placed.Offset({parentRect.x, parentRect.y});
        }
    return placed;
}

namespace
{
template <class Test> bool AllGroups(const GameObject& object, Test test)
{
    for (const GameObject* at = &object; at; at = at->Parent())
        if (const WidgetGroup* group = at->Get<WidgetGroup>())
            if (!test(*group))
                return false;
    return true;
}
} // namespace

bool Widget::IsShown() const
{
    return Object().ActiveInHierarchy() && EffectiveAlpha() > 0.001f;
}

float Widget::EffectiveAlpha() const
{
    float alpha = 1;
    AllGroups(Object(),
              [&](const WidgetGroup& group)
              {
                  // Returning true keeps the walk going through every group.
                  alpha *= group.Alpha();
                  return true;
              });
    return alpha;
}

bool Widget::GroupsAcceptInput() const
{
    return AllGroups(Object(), [](const WidgetGroup& group) { return group.Interactable(); });
}

bool Widget::TakesFocus() const
{
    return focusable && IsShown() && CatchesPointer() && GroupsAcceptInput();
}

bool Widget::CatchesPointer() const
{
    return pointerTarget && Object().ActiveInHierarchy() &&
           AllGroups(Object(), [](const WidgetGroup& group) { return group.BlocksPointer(); });
}

} // namespace engine
