/*
 * Walks each widget tree from the root down and gives widgets their rectangles. Visit settles one
 * object's rectangle in its parent's design units, then hands VisitChildren a box in the object's
 * own units with the accumulated canvas scale. VisitChildren cuts that box into slots where an
 * arrangement asks for it and calls Visit for each child. Parents must be placed first, since a
 * child's box is derived from theirs.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine
{

namespace
{
// The length along a row or column that a child asks: its place's, or its own rectangle's.
std::optional<float> LengthOf(const GameObject& child, Shape shape, bool horizontal)
{
    if (const Layout* layout = child.Get<Layout>())
        return layout->For(shape).place.Length(horizontal);
    // Not tested for null, as VisitChildren measures only children that have a widget.
    const Widget* widget = child.Get<Widget>();
    return horizontal ? widget->LocalRect().width : widget->LocalRect().height;
}
} // namespace

void LayoutPass::Apply(const std::vector<GameObject*>& roots, Vec2 canvasSize)
{
    const LayoutPass pass(Canvas::ShapeOf(canvasSize));
    for (GameObject* root : roots)
        pass.Visit(*root, {canvasSize, 1}, std::nullopt);
}

void LayoutPass::Visit(GameObject& object, const Box& parent, const std::optional<Rect>& slot) const
{
    Widget* widget = object.Get<Widget>();
    if (!widget)
    {
        // No slot is lost here, as slots go only to children with a widget.
        VisitChildren(object, parent);
        return;
    }
    const Rect area = slot.value_or(Rect{0, 0, parent.size.x, parent.size.y});
    Rect local = widget->LocalRect();
    float ownScale = 1;
    if (const Layout* layout = object.Get<Layout>())
    {
        const Place::Resolved resolved = layout->For(shape).place.Resolve(area.Size());
        local = resolved.box.Offset({area.x, area.y});
        ownScale = resolved.scale;
    }
    else if (slot)
        // Kept at its own size, in the middle of the slot a row or column gave it.
        local = {area.x + (area.width - local.width) / 2, area.y + (area.height - local.height) / 2,
                 local.width, local.height};
    // Two passes, so that when OnPlaced runs on one widget, the others on the object already have
    // their new rectangles.
    for (auto& component : object.Components())
        if (auto* each = dynamic_cast<Widget*>(component.get()))
            each->Place(local, parent.scale, ownScale);
    for (auto& component : object.Components())
        if (auto* each = dynamic_cast<Widget*>(component.get()))
            each->OnPlaced();
    // A 540 x 960 box at scale 0.5 gives its children 1080 x 1920 units; scales multiply down the
    // tree.
    VisitChildren(object, {local.Size() * (1 / ownScale), parent.scale * ownScale});
}

void LayoutPass::VisitChildren(GameObject& object, const Box& inside) const
{
    const Layout* layout = object.Get<Layout>();
    const Arrangement* arrangement =
        layout && object.Get<Widget>() ? &layout->For(shape).arrangement : nullptr;
    if (!arrangement || arrangement->GetKind() == Arrangement::Kind::None)
    {
        for (GameObject* child : object.Children())
            Visit(*child, inside, std::nullopt);
        return;
    }
    // Only the children that are widgets and switched on take slots; the others lie in the whole box.
    const bool horizontal = arrangement->GetKind() == Arrangement::Kind::Row;
    std::vector<GameObject*> arranged;
    std::vector<std::optional<float>> lengths;
    for (GameObject* child : object.Children())
        if (child->Get<Widget>() && child->ActiveSelf())
        {
            arranged.push_back(child);
            lengths.push_back(LengthOf(*child, shape, horizontal));
        }
    const std::vector<Rect> slots = arrangement->Slots(inside.size, lengths);
    std::size_t next = 0;
    for (GameObject* child : object.Children())
    {
        // The arranged list keeps the order of the children, so one index pairs each with its
        // slot; a child that takes none leaves the index where it is.
        if (next < arranged.size() && child == arranged[next])
            Visit(*child, inside, slots[next++]);
        else
            Visit(*child, inside, std::nullopt);
    }
}

} // namespace engine
