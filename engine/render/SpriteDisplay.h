#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine
{

// Shows a picture centred on its object's position, `size` world units across.
// Higher sorting orders are drawn later (on top). The draw offset (world units) and draw scale
// change only where and how large the picture is drawn, for animation: the object's position,
// and so every rule and every cast, stays where it is. It keeps its place in its scene's DrawList
// itself: whatever changes what it draws (position, shown or hidden, sorting order, size, picture,
// tint, offset, scale) tells the list.
class SpriteDisplay : public Cloneable<SpriteDisplay>
{
public:
    SpriteDisplay() = default;
    explicit SpriteDisplay(PictureRef picture) : picture(std::move(picture)) {}
    SpriteDisplay(const SpriteDisplay& other);
    ~SpriteDisplay() override;

    const PictureRef& Picture() const { return picture; }
    void SetPicture(PictureRef value);
    Color Tint() const { return tint; }
    void SetTint(Color value);
    float Size() const { return size; }
    void SetSize(float value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    Vec2 DrawOffset() const { return drawOffset; }
    void SetDrawOffset(Vec2 value);
    float DrawScale() const { return drawScale; }
    void SetDrawScale(float value);
    // How far from its object's position it may draw, in world units: its offset plus half the
    // longer side of its scaled picture.
    float Reach() const;

protected:
    void OnAttached() override;
    void OnPositionChanged() override;
    void OnActiveOrLayerChanged() override;

private:
    // `looksOtherwise`: a setter changed how it draws; otherwise the list looks for itself whether
    // it moved or was shown or hidden.
    void Changed(bool looksOtherwise = false);
    // A setter's work: a new value is kept and told to the list; the same value changes nothing.
    template <class Value> void Change(Value& field, Value value);

    PictureRef picture;
    Color tint;
    float size = 1;
    int sortingOrder = 0;
    Vec2 drawOffset;
    float drawScale = 1;
    bool listed = false;
    DrawList::Filing filing;
};

} // namespace engine
