#include "engine/render/SpriteDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine
{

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

void SpriteDisplay::SetPicture(PictureRef value)
{
    if (picture == value)
        return;
    picture = std::move(value);
    Changed(true);
}

void SpriteDisplay::SetTint(Color value)
{
    if (tint == value)
        return;
    tint = value;
    Changed(true);
}

void SpriteDisplay::SetSize(float value)
{
    if (size == value)
        return;
    size = value;
    Changed(true);
}

void SpriteDisplay::SetSortingOrder(int order)
{
    if (sortingOrder == order)
        return;
    sortingOrder = order;
    Changed(true);
}

void SpriteDisplay::SetDrawOffset(Vec2 value)
{
    if (drawOffset == value)
        return;
    drawOffset = value;
    Changed(true);
}

void SpriteDisplay::SetDrawScale(float value)
{
    if (drawScale == value)
        return;
    drawScale = value;
    Changed(true);
}

float SpriteDisplay::Reach() const
{
    float aspect = 1;
    if (picture && picture->width > 0 && picture->height > 0)
        aspect = std::max(1.0f, static_cast<float>(picture->height) / static_cast<float>(picture->width));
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
