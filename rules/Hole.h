#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"

// A hole in the floor. Open, it lies on the blocking layer "Default"; a crate that reaches it
// falls in and fills it, and from then on it lies on "Ignore Raycast" and everyone passes over it.
class Hole : public engine::Cloneable<Hole>
{
public:
    Hole() = default;
    Hole(const Hole&) = default;

    engine::PictureRef defaultSprite;

    // Shows the fallen crate's picture and lets pieces pass.
    void Fill(const engine::PictureRef& fillSprite);
    // Open again (undo).
    void BackToOriginal();
    bool IsFilled() const;

protected:
    void OnStart() override;
};
