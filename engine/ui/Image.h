#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

// A picture on the canvas, multiplied by its tint. Images catch the pointer unless told not to.
class Image : public Cloneable<Image, Widget>
{
public:
    Image() { SetPointerTarget(true); }
    explicit Image(PictureRef picture) : Image() { this->picture = std::move(picture); }
    Image(const Image& other) = default;

    const PictureRef& Picture() const { return picture; }
    void SetPicture(PictureRef value) { picture = std::move(value); }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    // Keep the picture's shape inside the rectangle instead of stretching it.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

private:
    PictureRef picture;
    Color tint;
    bool preserveAspect = true;
};

} // namespace engine
