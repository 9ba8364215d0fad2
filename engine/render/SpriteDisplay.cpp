/*
 * Holds what a sprite is drawn with and reports changes to its scene's DrawList. Setters go
 * through Change, the position and activity hooks straight to Changed, and neither reaches the
 * list until OnAttached has filed the sprite. The filing received there is handed back on updates
 * and on destruction.
 */
#include "engine/render/SpriteDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

// Leaves out `listed` and `filing`: the copy has no entry until its own OnAttached, and must not
// remove the original's.
SpriteDisplay::SpriteDisplay(const SpriteDisplay& other)
    : Cloneable(other), picture(other.picture), tint(other.tint), size(other.size),
      sortingOrder(other.sortingOrder), drawOffset(other.drawOffset), drawScale(other.drawScale)
{
}

SpriteDisplay::~SpriteDisplay()
{
    if (listed)
        Object().OwnerScene().Drawables().Remove(filing);
}

template <class Value> void SpriteDisplay::Change(Value& field, Value value)
{
    if (field == value)
        return;
    // Stored before telling the list, which reads the new values back through Reach and
    // SortingOrder.
    field = std::move(value);
    Changed(true);
}

void SpriteDisplay::SetPicture(PictureRef value)
{
    Change(picture, std::move(value));
}

void SpriteDisplay::SetTint(Color value)
{
    Change(tint, value);
}

void SpriteDisplay::SetSize(float value)
{
    Change(size, value);
}

void SpriteDisplay::SetSortingOrder(int order)
{
    Change(sortingOrder, order);
}

void SpriteDisplay::SetDrawOffset(Vec2 value)
{
    Change(drawOffset, value);
}

void SpriteDisplay::SetDrawScale(float value)
{
    Change(drawScale, value);
}

float SpriteDisplay::Reach() const
{
    float aspect = 1;
    if (picture && picture->width > 0 && picture->height > 0)
        aspect = std::max(1.0f, static_cast<float>(picture->height) / static_cast<float>(picture->width));
    // Size 2, scale 1, a 100 x 150 picture and offset (0, 0.5) give 0.5 + 2 * 1.5 / 2 = 2.
    return std::max(std::abs(drawOffset.x), std::abs(drawOffset.y)) + std::abs(size * drawScale) * aspect / 2;
}

void SpriteDisplay::OnAttached()
{
    if (listed)
        return;
    filing = Object().OwnerScene().Drawables().Add(*this);
    listed = true;
}

void SpriteDisplay::OnPositionChanged()
{
    Changed();
}

void SpriteDisplay::OnActiveOrLayerChanged()
{
    Changed();
}

void SpriteDisplay::Changed(bool looksOtherwise)
{
    if (listed)
        Object().OwnerScene().Drawables().Update(*this, filing, looksOtherwise);
}

} // namespace engine
